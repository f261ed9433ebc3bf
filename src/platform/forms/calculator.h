#pragma once

#include <QString>

#include <optional>

namespace orvela {

/// The arithmetic of a desk calculator: operations apply in the order in which they are keyed.
class Calculator {
public:
    /// A digit, ',' or one of + - * / = % and ± (sign), √, ← (last digit), C (everything).
    /// A percentage after + or - is taken of the amount before it.
    void press(QChar key);

    QString display() const;

private:
    void type(QChar key);
    void show(double value);
    void complete();

    QString typed_;     ///< the number being typed; empty while a result is shown
    double shown_ = 0;  ///< not finite after an error, until C or a new number
    bool fresh_ = true; ///< whether `shown_` came after the pending operation, and so is its right side

    struct Pending {
        double left;
        QChar operation;
    };
    std::optional<Pending> pending_;
};

/// The calculator as a tool window.
void showCalculator();
void hideCalculator();

} // namespace orvela
