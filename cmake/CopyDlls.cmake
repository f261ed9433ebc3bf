# Part of the installation for Windows: copies beside the programs every DLL that they and the plugins load and that
# one of `dll_folders` holds, found with `objdump`. What Windows itself has stays out.

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${objdump}")

# The search takes the names in small letters, so those with capitals are looked up here.
set(offered)
foreach(folder IN LISTS dll_folders)
    file(GLOB dlls "${folder}/*.dll")
    list(APPEND offered ${dlls})
endforeach()

file(GLOB_RECURSE pending "${CMAKE_INSTALL_PREFIX}/*.exe" "${CMAKE_INSTALL_PREFIX}/*.dll")
set(copied)
while(pending)
    file(GET_RUNTIME_DEPENDENCIES LIBRARIES ${pending} DIRECTORIES ${dll_folders}
         RESOLVED_DEPENDENCIES_VAR found UNRESOLVED_DEPENDENCIES_VAR missing)
    foreach(name IN LISTS missing)
        foreach(dll IN LISTS offered)
            cmake_path(GET dll FILENAME offered_name)
            string(TOLOWER "${offered_name}" offered_name)
            if(offered_name STREQUAL name)
                list(APPEND found "${dll}")
            endif()
        endforeach()
    endforeach()

    set(pending)
    foreach(dll IN LISTS found)
        cmake_path(GET dll FILENAME name)
        list(FIND copied "${name}" index)
        if(index EQUAL -1)
            list(APPEND copied "${name}")
            file(INSTALL "${dll}" DESTINATION "${CMAKE_INSTALL_PREFIX}")
            list(APPEND pending "${CMAKE_INSTALL_PREFIX}/${name}")
        endif()
    endforeach()
endwhile()
