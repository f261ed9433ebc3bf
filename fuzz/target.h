#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What every fuzzer shares. A crash, a sanitizer's report, a hang, a huge allocation and any exception but a
// Failure are findings.

namespace orvela {

/// Each fuzzer defines this: it hands the bytes to its reader and uses the result as the program would.
/// A Failure is the right answer to bad input.
void feed(const QByteArray& bytes);

/// A path in a temporary folder that lasts as long as the fuzzer.
QString scratchPath(const QString& name);

/// A copy of the installation that the build laid out, made once in that folder, with its closing separator.
/// A fuzzer may write into it.
QString scratchInstallation();

/// Runs a step that may fail without making the steps after it pointless.
void attempt(const std::function<void()>& step);

/// Runs a step for which even a Failure is a finding.
void mustSucceed(const std::function<void()>& step);

/// Makes a broken promise a finding.
void require(bool isKept, const char* promise);

} // namespace orvela
