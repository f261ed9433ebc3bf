# What a Windows installation needs beside the programs: the DLLs that they load, Qt's plugins, the Czech texts of
# Qt's dialogs, a qt.conf that points Qt at them, and the type of the windows. Included after every folder that installs a program, so
# that its rule finds them all.

set(plugins Qt6::QWindowsIntegrationPlugin Qt6::QWindowsVistaStylePlugin)
foreach(plugin IN LISTS plugins)
    get_target_property(kind ${plugin} QT_PLUGIN_TYPE)
    install(FILES "$<TARGET_FILE:${plugin}>" DESTINATION "${kind}")
endforeach()

install(FILES "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_cs.qm" DESTINATION translations)
file(CONFIGURE OUTPUT qt.conf CONTENT "[Paths]\nPrefix = .\nTranslations = translations\nPlugins = .\n")
install(FILES "${PROJECT_BINARY_DIR}/qt.conf" DESTINATION .)

# Windows has no type that holds every character that we draw. The programs load it from "fonts" beside them,
# the tests too.
find_path(dejavu_fonts DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(type_files "${dejavu_fonts}/DejaVuSans.ttf" "${dejavu_fonts}/DejaVuSans-Bold.ttf")
install(FILES ${type_files} DESTINATION fonts)
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION fonts RENAME DejaVu-copyright.txt)
foreach(folder "${PROJECT_BINARY_DIR}" "${PROJECT_BINARY_DIR}/tests")
    file(COPY ${type_files} DESTINATION "${folder}/fonts")
endforeach()

# The folders of the DLLs: Qt's, and the compiler's own.
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
cmake_path(GET qt_core PARENT_PATH qt_dlls)
set(dll_folders "${qt_dlls}")
foreach(dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${dll} OUTPUT_VARIABLE path
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    cmake_path(GET path PARENT_PATH folder)
    list(APPEND dll_folders "${folder}")
endforeach()
find_program(OBJDUMP NAMES x86_64-w64-mingw32-objdump REQUIRED)

install(CODE "set(dll_folders \"${dll_folders}\")\nset(objdump \"${OBJDUMP}\")")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/CopyDlls.cmake")
