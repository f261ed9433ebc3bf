#include "fst_import.h"

#include "datasets/data_set.h"
#include "platform/files/code_page.h"
#include "platform/files/file_names.h"
#include "platform/files/safe_save.h"
#include "platform/forms/form.h"
#include "transfers/fst_import.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace orvela {
namespace {

/// A PP.FST file of that many species, three to a storey: spruce, beech and juniper, which is land without
/// a stand that shares its storey.
QString planOf(int records)
{
    static const char* const species[] = {"SM@70@28", "BK@20@26", "35@10@0"};
    static const char* const lands[] = {"Křtiny", "Habrůvka", "Babice nad Svitavou", "Olomučany"};
    QString text =
        "@\r\n&\r\n18\r\nODD\r\nDIL\r\nPOR\r\nPAS_OHR\r\nKU_NAZ\r\nPSK\r\nLT\r\nHS\r\nIMISE\r\nOBMYTI\r\n"
        "ETAZ\r\nETAZ_PP\r\nVEK\r\nZAKM\r\nDR_ZKR\r\nZAST\r\nBON_A\r\nNIC\r\n" +
        QString::number(records) + "\r\n";
    for (int record = 0; record < records; ++record) {
        const int storey = record / 3;
        text += QString("%1@%2@%3@%4@%5@%6@3K@45@%7@100@1@%8@%9@9@%10@\r\n")
                    .arg(storey / 50 % 999 + 1)
                    .arg(QChar('a' + storey / 10 % 5))
                    .arg(storey % 10)
                    .arg(QString("ABC ")[storey % 4])
                    .arg(lands[storey / 500 % 4])
                    .arg(storey % 7 + 1)
                    .arg(storey % 6)
                    .arg(0.5 + storey % 30 * 0.1, 0, 'f', 2)
                    .arg(20 + storey % 90)
                    .arg(species[record % 3]);
    }
    return text;
}

/// Answers the forms of a command one after another, each once it is on the screen, with a key of its own;
/// the keys go in from the event loop, so that a form that opens the next one doesn't hold up the answer.
class Answers {
public:
    explicit Answers(std::vector<std::function<void(Form&)>> steps) : steps_(std::move(steps))
    {
        poll_.callOnTimeout([this] {
            auto* form = dynamic_cast<Form*>(QApplication::activeModalWidget());
            if (!form || form == answered_ || !form->isVisible())
                return;
            if (next_ >= steps_.size())
                qFatal("The command showed a form that the bench didn't expect: %s",
                       qPrintable(form->windowTitle()));
            answered_ = form;
            QTimer::singleShot(0, form, [this, form, step = steps_[next_++]] { step(*form); });
        });
        poll_.start(5);
    }

    bool allAnswered() const { return next_ == steps_.size(); }

private:
    std::vector<std::function<void(Form&)>> steps_;
    std::size_t next_ = 0;
    QPointer<Form> answered_;
    QTimer poll_;
};

std::function<void(Form&)> key(QKeyCombination combination, const std::function<void()>& before = {})
{
    return [combination, before](Form& form) {
        if (before)
            before();
        form.activateWindow();
        QTest::keyClick(form.windowHandle(), combination.key(), combination.keyboardModifiers());
    };
}

} // namespace

void importFst(const Trial& trial)
{
    Workspace& workspace = trial.workspace;
    const QString converter = workspace.programFolder + "knvy";
    // Always the one just built, never one that an earlier run left.
    QFile::remove(converter);
    if (!QFile::copy(QApplication::applicationDirPath() + "/../knvy", converter))
        qFatal("The converter isn't beside the bench.");
    // The target holds one record of the estate already, so that its owner is known. The estate itself goes
    // before the command, whose memory is measured.
    const auto [records, earlier] = [&] {
        const Table estate = Table::read(trial.file.path());
        return std::pair(estate.count(), estate.copyRows({0}));
    }();
    saveFile(workspace.path + "benchPP.FST", encoded(planOf(records)));
    const DataSetFile target(workspace, importedData, "&Bench.dbf");

    trial.time("", [&](Stopwatch& watch) {
        saveDataSet(target, earlier, {.lhc = "Velkostatek"});
        Answers answers({
            key(Qt::Key_Return),                           // the default deductions
            key(Qt::ALT | Qt::Key_I),                      // into an existing data set
            key(Qt::Key_Return),                           // the one there is
            key(Qt::Key_Return, [&] { watch.restart(); }), // the FST file, and from here on
            key(Qt::Key_Escape),                           // the converted rows
            key(Qt::Key_Return),                           // all of them
        });
        pre_islh(workspace);
        watch.stop();
        if (!answers.allAnswered() || Table::read(target.path()).count() != records + 1)
            qFatal("The import took no records.");
    });
}

} // namespace orvela
