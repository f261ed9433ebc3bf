/*
 * Builds and takes apart the names of yield files by position: the method letter, the kind mark,
 * the user's name, a caret and the model. The functions work on strings alone and look at no file.
 */
#include "datasets/yield_names.h"

#include "datasets/creation.h"

namespace orvela {
namespace {

constexpr int longestName = 31;

/// "#" or "&", by the second character of a yield record file.
QChar kindMarkOf(const QString& name)
{
    // A name too short to have a second character counts as own data.
    return name.size() > 1 && name[1] == u'&' ? u'&' : u'#';
}

QChar headerMarkOf(QChar kindMark)
{
    return kindMark == u'&' ? u'2' : u'1';
}

QString stemOfName(const QString& name)
{
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

} // namespace

QString yieldRecordFileName(const QString& prefix, const QString& typed, const QString& model)
{
    return prefix + typed.trimmed() + u'^' + model;
}

QString yieldHeaderName(const QString& recordFile)
{
    return recordFile.left(1) + headerMarkOf(kindMarkOf(recordFile)) + recordFile.mid(2);
}

std::optional<QString> yieldNameRefusal(const QString& typed)
{
    const QString name = typed.trimmed();
    // Measured after trimming, as yieldRecordFileName trims too.
    if (name.size() > longestName)
        return QString("Jméno souboru může mít nejvýše %1 znaků").arg(longestName);
    return nameRefusal(name, NameMarks::WithCaret);
}

QString valuationNameOf(const QString& yieldRecordFile)
{
    const QString stem = stemOfName(yieldRecordFile);
    // The search starts after the two characters of the prefix.
    const qsizetype caret = stem.indexOf(u'^', 2);
    return kindMarkOf(stem) + (caret < 0 ? stem.mid(2) : stem.mid(2, caret - 1)) + ".dbf";
}

QString yieldNameOf(const QString& valuationRecordFile, const QString& model)
{
    // The stem brings its own # or & along, so only the u is added in front.
    return u'u' + stemOfName(valuationRecordFile) + u'^' + model;
}

ModelParameters modelParametersOf(const QString& yieldRecordFile)
{
    const qsizetype dot = yieldRecordFile.indexOf(u'.');
    const auto at = [&](qsizetype start) { return start < 0 ? QString() : yieldRecordFile.mid(start, 3); };
    if (dot < 0)
        return {};
    // In u#LESY^u_o_200_000.dbf the dot is at 18, so 200 is read from 11 and 000 from 15. Text
    // that is no number gives 0.
    return {at(dot - 7).toInt() / 100.0, at(dot - 3)};
}

} // namespace orvela
