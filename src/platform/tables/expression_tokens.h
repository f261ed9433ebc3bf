#pragma once

#include "platform/files/failure.h"

#include <vector>

namespace orvela {

struct Token {
    enum class Kind { Name, Number, Text, Sign, End };

    Kind kind;
    QString text; ///< names and signs in lower case, ".AND." as the sign "and", a text without its quotes
    qsizetype position;

    bool isSign(QStringView sign) const { return kind == Kind::Sign && text == sign; }
};

/// The tokens of an expression, closed by one of the kind End. Throws for anything that is none.
std::vector<Token> tokensOf(const QString& expression);

Failure expressionFailure(const QString& expression, const QString& cause);

} // namespace orvela
