#include "editing.h"
#include "support/failing_disk.h"

#include <QFile>

namespace orvela {
namespace {

struct Refusal {
    QString box;
    QString typed;
    QString message;    ///< empty where there is none
    QString afterwards; ///< what the box then holds
};

class Refusals : public Editing {
protected:
    /// Each must keep the cursor, even against a command, and leave the file alone; Esc then takes it back.
    void expectRefused(const QString& name, const Record& record, const std::vector<Refusal>& refusals)
    {
        given(name, {record});
        edit([&](User& user) {
            user.press("Enter Tab");
            for (const Refusal& each : refusals) {
                SCOPED_TRACE((each.box + " = " + each.typed).toStdString());
                user.click(each.box);
                user.press("Ctrl+A");
                const Record before = stored();
                const QString shown = user.shown(each.box);
                user.type(each.typed);
                user.press("Alt+T");
                if (!each.message.isEmpty())
                    user.answers(each.message);
                EXPECT_EQ(user.focused(), each.box);
                EXPECT_EQ(user.shown(each.box), each.afterwards);
                EXPECT_TRUE(readRecords(*file) == std::vector{before});
                user.press("Esc");
                EXPECT_EQ(user.shown(each.box), shown);
            }
        });
    }
};

TEST_F(Refusals, OnTheForestPage)
{
    Record birch = forestRecord();
    birch.s55 = "64";
    birch.p28 = 0;
    birch.psd = 60;
    expectRefused("#Les.dbf", birch,
                  {
                      {"p17", "9999", ">= výměře dřeviny", "9999"},
                      {"p25", "10001", "výměře porostní skupiny", "0"},
                      {"zast", "100,0001", "Zastoupení dřeviny musí být >= 0", "100,0001"},
                      {"p18", "-1", "", "-1"},
                      {"p22", "0", "Zakmenění není", "0,00"},
                      {"p22", "15.01", "Zakmenění není", "15,01"},
                      {"p21_p21ch", "k3", "Neexistující kód SLT", "K3"},
                      {"p28", "9", "AVB musí být", "0"},
                      {"p28", "41", "AVB musí být", "0"},
                      {"bos", "0", "intervalu 1 až 3", "0"},
                      {"bos", "4", "intervalu 1 až 3", "4"},
                      {"psd1", "-5", "musí být kladná", "-5"},
                      {"psd2", "41", "Maximální % srážek", "41"},
                  });
}

TEST_F(Refusals, OnTheSimplifiedPage)
{
    expectRefused("§Maly.dbf", forestRecord(),
                  {
                      {"p17", "0", ">= výměře SLT", "0"},
                      {"p25", "10001", "výměře skupiny SLT", "0"},
                      {"zast", "-1", "Zastoupení SLT", "-1,0000"},
                  });
}

TEST_F(Refusals, OnTheLandPage)
{
    Record plot = landRecord(13);
    plot.parc_m2 = 99999999;
    expectRefused("#Les.dbf", plot,
                  {
                      {"dr_p", "9", "Neexistující kód pozemku", "9"},
                      {"dr_p", "10", "nesmí být kód = 10", "10"},
                      {"p21_p21ch", "00501", "Pravé tlačítko", ""},
                      {"kcs_ha", "0", "Cena musí být", "0,00"},
                      {"kcs_ha", "99999", "nevejde", "99999,00"}, // the price would not fit its field
                      {"xx", "0", "Koeficient musí", "1,000"},
                      {"ki", "0", "Koeficient Ki", "1,000"},
                      {"kopr", "0", "Koeficient Kp", "1,000"},
                      {"xxk", "0", "Koeficient musí", "1,000"},
                  });
}

TEST_F(Refusals, OnThePageOfNonForestStands)
{
    expectRefused("$Park.dbf", greeneryRecord(),
                  {
                      {"dr_p", "0", "Neexistující kód pozemku", "0"},
                      {"p25", "1001", "Výměra dřevin NP", "0"},
                      {"zast", "0", "musí být > 0 a <=100", "0,0000"},
                      {"p18", "0", "", "0"},
                      {"kpd", "0,85", "hodnota Kvp", "0,85"},
                      {"kz", "0,5", "hodnota Kz", "0,50"},
                      {"ksv", "5,01", "hodnota Ksv", "5,01"},
                      {"kcs_ha", "-0,01", "Cena musí být", "-0,01"},
                  });
}

TEST_F(Refusals, TwoBoxesOfNonForestStandsOnlyWarn)
{
    given("$Park.dbf", {greeneryRecord()});
    edit([&](User& user) {
        user.press("Enter");
        enter(user, "k5", "0,9");
        user.answers("hodnota K5");
        EXPECT_EQ(stored().kcs_ha_v, 4905); // 27.25 Kč × 200 m2 × 0.9
        enter(user, "bos", "0");
        user.answers("intervalu 1 až 9");
        EXPECT_EQ(std::tuple(user.focused(), stored().kcs_ha_v), std::tuple("kpd", 0));
    });
}

TEST_F(Refusals, AFaultyRecordIsNoTrap)
{
    Record overDeducted = forestRecord();
    overDeducted.psd1 = overDeducted.psd2 = 60;
    Record tooDear = landRecord();
    tooDear.parc_m2 = 99999999;
    tooDear.kcs_ha = 99999;
    given("#Les.dbf", {overDeducted, tooDear});
    edit([&](User& user) {
        user.press("Enter");
        enter(user, "psd", "0");
        EXPECT_EQ(user.focused(), "kd1");

        user.press("Ctrl+Tab");
        user.click("parc_m2");
        user.answers("nevejde");
        user.fill({"10"});
    });
    EXPECT_EQ(stored(1).cena_p, 999990);
}

TEST_F(Refusals, AMissingPriceListCostsNoTypedValue)
{
    Record field = landRecord();
    field.p21_p21ch = "00501";
    given("#Les.dbf", {field});
    ASSERT_TRUE(QFile::remove(workspace->pthc + "bpej540.dbf"));
    edit([&](User& user) {
        user.press("Enter");
        tabTo(user, "p21_p21ch");
        user.press("Menu Tab");
    });
    EXPECT_EQ(std::tuple(stored().p21_p21ch, stored().cena_p), std::tuple("00501", 10000));
}

TEST_F(Refusals, AFailedWriteEndsTheCommandAndKeepsTheRecord)
{
    given("#Les.dbf", {forestRecord()});
    menu("4.1.1", [&](User& user) {
        openEditor(user);
        user.press("Enter");
        const FailingDisk full;
        user.fill({"Jinde"});
        user.answers("#Les.dbf");
    });
    EXPECT_TRUE(stored() == forestRecord());
}

} // namespace
} // namespace orvela
