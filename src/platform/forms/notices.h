#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QWidget;

// What the user sees of long work. The program has one thread, so these paint themselves when called.

namespace orvela {

class BusyNotice {
public:
    BusyNotice();
    ~BusyNotice();

private:
    std::unique_ptr<QWidget> window_;
};

/// The busy notice; it stays as long as the returned object.
[[nodiscard]] inline BusyNotice wtx()
{
    return {};
}

/// The value is what the work costs for each record, in microseconds, on a computer three to four times
/// slower than the one that `make bench` was run on.
enum class Work { Sorting = 1, Reading = 3, Saving = 10, Sortimenting = 20, Printing = 25 };

/// The busy notice, if that work on so many records may take over half a second; otherwise null.
[[nodiscard]] std::unique_ptr<BusyNotice> busyWith(Work work, qint64 records);

/// The done notice, with the button "Pokračujte".
void wt();

/// The progress window. It opens at the first `ind` and closes with the object.
class Progress {
public:
    Progress(const QString& heading, const QString& text);
    ~Progress();

    /// Shows how much is done. Meant to be called for every record: it costs nothing until the percentage
    /// changes, and the bar is painted again a few times a second at most.
    void ind(qint64 total, qint64 done)
    {
        const int percent = total > 0 ? static_cast<int>((200 * done + total) / (2 * total)) : 100;
        if (percent != percent_)
            show(percent);
    }

    /// Whether the user has pressed the stop key, "[".
    bool stopRequested() const { return stopRequested_; }

private:
    class Window;
    void show(int percent);

    std::unique_ptr<Window> window_;
    QElapsedTimer sincePainted_;
    int percent_ = -1;
    bool stopRequested_ = false;
};

} // namespace orvela
