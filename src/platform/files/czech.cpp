#include "platform/files/czech.h"

#include "platform/basics/rounding.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>

namespace orvela {
namespace {

// Every other accented letter sorts with its plain one. The "#" keeps the place of "ch".
constexpr std::u16string_view alphabet = u"abcčdefgh#ijklmnopqrřsštuvwxyzž";

// The weights of a sort key: ASCII signs by their codes, then numbers, letters and everything else.
constexpr char endOfLevel = 0;
constexpr uchar numberWeight = 0x80;
constexpr uchar firstLetterWeight = 0x81;
constexpr uchar chWeight = firstLetterWeight + alphabet.find(u'#');
constexpr uchar foreignWeight = 0xFF;

uchar weightOf(QChar character)
{
    if (!character.isLetter())
        return character.unicode() < 0x80 ? std::max<uchar>(character.cell(), 1) : foreignWeight;
    auto place = alphabet.find(character.unicode());
    if (place == alphabet.npos && character.decompositionTag() == QChar::Canonical)
        place = alphabet.find(character.decomposition().front().unicode());
    return place == alphabet.npos ? foreignWeight : static_cast<uchar>(firstLetterWeight + place);
}

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

/// Adds the run of digits that the text begins with, and returns its length.
qsizetype addNumber(std::string& key, QStringView text)
{
    const auto end = std::ranges::find_if_not(text, isDigit);
    const auto begin = std::find_if(text.begin(), end, [](QChar digit) { return digit != u'0'; });
    key += static_cast<char>(numberWeight);
    key += static_cast<char>(std::min<qsizetype>(end - begin, 0xFF));
    std::for_each(begin, end, [&](QChar digit) { key += digit.toLatin1(); });
    return end - text.begin();
}

void addWeights(std::string& key, QStringView lowerCase)
{
    while (!lowerCase.isEmpty()) {
        qsizetype taken = 1;
        if (isDigit(lowerCase.front())) {
            taken = addNumber(key, lowerCase);
        } else if (lowerCase.startsWith(u"ch")) {
            key += static_cast<char>(chWeight);
            taken = 2;
        } else {
            const uchar weight = weightOf(lowerCase.front());
            key += static_cast<char>(weight);
            if (weight == foreignWeight)
                key +=
                    {static_cast<char>(lowerCase.front().row()), static_cast<char>(lowerCase.front().cell())};
        }
        lowerCase = lowerCase.sliced(taken);
    }
}

} // namespace

std::string czechSortKey(QStringView text)
{
    text = text.trimmed();
    const QString lowerCase = text.toString().toLower();
    std::string key;
    addWeights(key, lowerCase);

    // Accents and leading zeros, and after them capitals, only decide between texts that are otherwise equal.
    key += endOfLevel;
    key += lowerCase.toStdString();
    key += endOfLevel;
    for (const QChar character : text) {
        if (character.isLetter())
            key += character.isUpper() ? '1' : '0';
    }
    return key;
}

int compareCzech(QStringView first, QStringView second)
{
    return czechSortKey(first).compare(czechSortKey(second));
}

namespace {

/// A number already rounded to `decimals`, as std::to_chars writes it in fixed notation. Below 10^15 units of
/// the last decimal, a double counts those units exactly, so they are written from their whole count: that is
/// several times quicker, and an annex writes millions of numbers.
char* fixedDigits(double value, int decimals, char* first, char* last)
{
    if (decimals >= 0 && decimals < std::ssize(powersOfTen)) {
        const double units = std::abs(value) * powersOfTen[decimals];
        if (units < 1e15) { // and not NaN
            auto count = static_cast<std::uint64_t>(std::llround(units));
            std::array<char, 24> reversed;
            int size = 0;
            do {
                reversed[size++] = static_cast<char>('0' + count % 10);
                count /= 10;
            } while (count != 0);
            while (size <= decimals)
                reversed[size++] = '0';
            char* written = first;
            if (value < 0)
                *written++ = '-';
            for (int place = size - 1; place >= 0; --place) {
                *written++ = reversed[place];
                if (place == decimals && decimals > 0)
                    *written++ = '.';
            }
            return written;
        }
    }
    return std::to_chars(first, last, value, std::chars_format::fixed, std::clamp(decimals, 0, 80)).ptr;
}

} // namespace

QString czechNumber(double value, int decimals, Groups groups)
{
    // An annex writes millions of numbers, so the text is put together without the heap.
    std::array<char, 400> plain; // the largest double has 309 digits
    const char* const end =
        fixedDigits(rounded(value, decimals), decimals, plain.data(), plain.data() + plain.size());
    const std::string_view digits(plain.data(), end);
    const size_t firstDigit = digits.starts_with('-') ? 1 : 0;
    const size_t point = std::min(digits.find('.'), digits.size());

    QVarLengthArray<QChar, 32> text;
    for (size_t place = 0; place < digits.size(); ++place) {
        if (groups == Groups::Blanks && place > firstDigit && place < point && (point - place) % 3 == 0)
            text.push_back(u' ');
        text.push_back(QLatin1Char(place == point ? ',' : digits[place]));
    }
    return QString(text.data(), text.size());
}

std::optional<double> parseNumber(QStringView typed)
{
    QByteArray plain;
    for (const QChar character : typed) {
        if (isDigit(character) || QStringView(u"+-.,").contains(character))
            plain += character == u',' ? '.' : character.toLatin1();
        else if (!character.isSpace())
            return std::nullopt;
    }
    if (plain.isEmpty())
        return 0;
    bool isNumber = false;
    const double number = plain.toDouble(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

} // namespace orvela
