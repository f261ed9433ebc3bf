#include "fst/converted_table.h"
#include "platform/files/failure.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

// knvy <definition file> <FST file> writes the converted table PRE_jis into the working folder. A file that
// can't be converted leaves no table, and its cause goes to the standard error.

int main(int argc, char** argv)
{
    // The program that starts it may run under another effective user, as for a folder of another owner.
    QCoreApplication::setSetuidAllowed(true);
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "knvy <definiční soubor> <soubor FST>\n";
        return 2;
    }
    const QString definition = QDir::fromNativeSeparators(arguments[1]);
    const QString source = QDir::fromNativeSeparators(arguments[2]);
    try {
        const orvela::Table table =
            orvela::convertedTable(orvela::readFst(source), orvela::readDefinition(definition), source);
        table.saveAs(QDir::currentPath() + '/' + orvela::convertedTableName);
    } catch (const orvela::Failure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
