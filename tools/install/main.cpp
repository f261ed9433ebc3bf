#include "folder_tool.h"
#include "install/installation.h"

// orvela_install <delivered folder> <installation>

int main(int argc, char** argv)
{
    return orvela::runFolderTool(argc, argv, orvela::installFiles);
}
