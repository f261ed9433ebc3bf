#include "fst/converted_table.h"
#include "platform/files/failure.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib> // which tells whether the C library is glibc
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// knvy <definition file> <FST file> writes the converted table PRE_jis into the working folder. A file that
// can't be converted leaves no table, and its cause goes to the standard error.

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Each thread that splits records fills a heap of its own, which the C library widens 128 KB at a time;
    // every widening waits for the others' page faults. The program lives only for one file, so its heaps
    // grow in large steps; what isn't touched takes no memory.
    mallopt(M_TOP_PAD, 16 * 1024 * 1024);
#endif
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
            orvela::convertedTable(orvela::readFstLines(source), orvela::readDefinition(definition), source);
        table.saveAs(QDir::currentPath() + '/' + orvela::convertedTableName);
    } catch (const orvela::Failure& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    return 0;
}
