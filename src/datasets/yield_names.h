#pragma once

#include <QString>

#include <optional>

// How the files of a yield data set are named. A record file is its kind's prefix ("u#", "u&", "w#", "w&"),
// the name that the user gave, "^" and the file name of the model that was active when the set was made:
// u#LESY^u_o_200_000.dbf. Every rule reads bare file names, never folders, and takes the first "." and the
// first "^" of the name.

namespace orvela {

/// The record file of a new set: "u#" + " LESY " + model gives u#LESY^model.
QString yieldRecordFileName(const QString& prefix, const QString& typed, const QString& model);

/// The header file of a yield record file: "u#" becomes "u1", "w&" "w2", and so on.
QString yieldHeaderName(const QString& recordFile);

/// Why a typed name can't name a set, by the rule of every name and without a caret; none when it can.
std::optional<QString> yieldNameRefusal(const QString& typed);

/// The record file of the valuation data set that a yield set converts back into: u#LESY^u_o_200_000.dbf
/// gives #LESY^.dbf. A name without "^" keeps its whole stem.
QString valuationNameOf(const QString& yieldRecordFile);

/// The yield record file that a valuation data set converts into: #LESY.dbf gives u#LESY^model.
QString yieldNameOf(const QString& valuationRecordFile, const QString& model);

/// The two numbers that the annexes print from the model part of the name: "u_o_200_000" gives 2.00 and
/// "000". They are the three characters that begin seven and three places before the first ".".
struct ModelParameters {
    double prcd = 0;
    QString ncrok;
};

ModelParameters modelParametersOf(const QString& yieldRecordFile);

} // namespace orvela
