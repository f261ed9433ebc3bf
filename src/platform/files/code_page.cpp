/*
 * Converts text between code pages of one byte a character and Unicode. Bytes below 128 are ASCII
 * in each page and pass unchanged; the others index a string of 128 characters that belongs to the
 * page. Encoding goes back through a table built from those strings on first use, with a search of
 * the page for characters beyond the table. Neither way reports a failure: an unassigned byte
 * reads as U+FFFD, and a character that the page lacks is written as "?", so a text that went
 * through both may differ from what it was.
 */
#include "platform/files/code_page.h"

#include <algorithm>
#include <array>
#include <memory>

namespace orvela {
namespace {

// The characters of the bytes 128 to 255, as the code pages of dBASE programs define them. A byte that its
// code page leaves unassigned reads as the replacement character. Qt knows these code pages only where it is
// built with ICU.
constexpr char16_t unassigned = u'\ufffd';
constexpr std::u16string_view windows1250 = u"€\ufffd‚\ufffd„…†‡\ufffd‰Š‹ŚŤŽŹ\ufffd‘’“”•–—\ufffd™š›śťžź"
                                            u"\u00a0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00ad®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
                                            u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
                                            u"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
constexpr std::u16string_view dos852 = u"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×č"
                                       u"áíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"
                                       u"└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
                                       u"ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00ad˝˛ˇ˘§÷¸°¨˙űŘř■\u00a0";
constexpr std::u16string_view dos437 = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                       u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                       u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                       u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
constexpr std::u16string_view dos850 = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
                                       u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
                                       u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
                                       u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00ad±‗¾¶§÷¸°¨·¹³²■\u00a0";
constexpr std::u16string_view dos866 = u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                       u"абвгдежзийклмноп░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                       u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                       u"рстуфхцчшщъыьэюяЁёЄєЇїЎў°∙·√№¤■\u00a0";
constexpr std::u16string_view windows1251 = u"ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏђ‘’“”•–—\ufffd™љ›њќћџ"
                                            u"\u00a0ЎўЈ¤Ґ¦§Ё©Є«¬\u00ad®Ї°±Ііґµ¶·ё№є»јЅѕї"
                                            u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                            u"абвгдежзийклмнопрстуфхцчшщъыьэюя";
constexpr std::u16string_view windows1252 = u"€\ufffd‚ƒ„…†‡ˆ‰Š‹Œ\ufffdŽ\ufffd\ufffd‘’“”•–—˜™š›œ\ufffdžŸ"
                                            u"\u00a0¡¢£¤¥¦§¨©ª«¬\u00ad®¯°±²³´µ¶·¸¹º»¼½¾¿"
                                            u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                                            u"àáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";
// A character's place in its string is its byte less 128, so one left out or added would shift all
// that follow; these checks catch that while compiling.
static_assert(windows1250.size() == 128 && dos852.size() == 128 && dos437.size() == 128 &&
              dos850.size() == 128 && dos866.size() == 128 && windows1251.size() == 128 &&
              windows1252.size() == 128);

std::u16string_view upperHalf(CodePage page)
{
    switch (page) {
    case CodePage::Windows1250:
        return windows1250;
    case CodePage::Dos852:
        return dos852;
    case CodePage::Dos437:
        return dos437;
    case CodePage::Dos850:
        return dos850;
    case CodePage::Dos866:
        return dos866;
    case CodePage::Windows1251:
        return windows1251;
    case CodePage::Windows1252:
        return windows1252;
    }
    // Reached only by a value that is none of the enumerators. The switch has no `default`, which
    // lets a compiler warn when a new page lacks its case.
    return windows1250;
}

bool isAscii(char byte)
{
    // `char` may be signed, and then the bytes from 128 up are negative and would pass as below
    // 128 without the cast.
    return static_cast<uchar>(byte) < 128;
}

char16_t characterOf(char byte, CodePage page)
{
    return isAscii(byte) ? byte : upperHalf(page)[static_cast<uchar>(byte) - 128];
}

// A page's enum value is its index in `Bytes`, whose size comes from this list. A new page must be
// added here too, and the values must stay below the number of pages listed; the order of the list
// doesn't matter.
constexpr CodePage allPages[] = {CodePage::Windows1250, CodePage::Dos852, CodePage::Dos437,
                                 CodePage::Dos850,      CodePage::Dos866, CodePage::Windows1251,
                                 CodePage::Windows1252};

/// Every character of the pages but a few signs lies below this.
constexpr char16_t tabulated = 0x2600;

/// By page and character, the byte that the page has for it, or 0. Texts are written by the million, and
/// searching the page for each letter took a tenth of the time of an annex.
using Bytes = std::array<std::array<char, tabulated>, std::size(allPages)>;

const Bytes& bytesOfCharacters()
{
    // Built once, even when several threads ask for it first, and only read afterwards. The seven
    // pages of 9728 characters take some 68 KB, which is kept on the heap and off the stack of the
    // calling thread.
    static const auto bytes = [] {
        auto table = std::make_unique<Bytes>();
        for (const CodePage page : allPages) {
            auto& ofPage = (*table)[static_cast<int>(page)];
            ofPage.fill(0);
            const std::u16string_view characters = upperHalf(page);
            for (int byte = 255; byte >= 128; --byte) { // the first of equal characters wins, as in a search
                const char16_t character = characters[byte - 128];
                if (character < tabulated && character != unassigned)
                    ofPage[character] = static_cast<char>(byte);
            }
        }
        return table;
    }();
    return *bytes;
}

char byteOf(char16_t character, CodePage page)
{
    if (character < 128)
        return static_cast<char>(character);
    if (character < tabulated) {
        const char byte = bytesOfCharacters()[static_cast<int>(page)][character];
        // Zero can stand for "no byte" because the character 0 has already been returned above
        // with the rest of ASCII.
        return byte ? byte : '?';
    }
    // The search below would find this character at the first unassigned place of the page: in
    // Windows-1250 it would give the byte 129 in place of "?".
    if (character == unassigned)
        return '?';
    const auto found = upperHalf(page).find(character);
    return found == std::u16string_view::npos ? '?' : static_cast<char>(128 + found);
}

} // namespace

QString decoded(QByteArrayView bytes, CodePage page)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, page, text.data());
    return text;
}

void decodeInto(QByteArrayView bytes, CodePage page, QChar* characters)
{
    // Writes one character for each byte, so the caller's buffer must have room for `bytes.size()`
    // of them.
    std::ranges::transform(bytes, characters, [page](char byte) { return characterOf(byte, page); });
}

QByteArray encoded(QStringView text, CodePage page)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* end = bytes.data();
    // A character beyond U+FFFF comes as two surrogates. The high one is in no page and gives "?",
    // the low one is skipped, so the pair becomes a single "?" and the result is shorter than the
    // text; hence the cut to `end` afterwards.
    for (const QChar character : text) {
        if (character.unicode() < 128) // the most, in every page
            *end++ = static_cast<char>(character.unicode());
        else if (!character.isLowSurrogate())
            *end++ = byteOf(character.unicode(), page);
    }
    bytes.truncate(end - bytes.constData());
    return bytes;
}

std::string decodedToUtf8(std::string_view bytes, CodePage page)
{
    // ASCII is the same in UTF-8, so such a text, an empty one included, is copied whole.
    if (std::ranges::all_of(bytes, isAscii))
        return std::string(bytes);

    std::string text(3 * bytes.size(), '\0'); // no character of a page takes more in UTF-8
    char* end = text.data();
    for (const char byte : bytes) {
        const char16_t character = characterOf(byte, page);
        if (character < 0x80) {
            *end++ = byte;
            continue;
        }
        // Two bytes hold 11 bits, three hold 16. The byte E8 of Windows-1250 is "č", U+010D, and
        // gives C4 8D; its byte 80 is "€", U+20AC, and gives E2 82 AC.
        if (character < 0x800) {
            *end++ = static_cast<char>(0xC0 | character >> 6);
        } else {
            *end++ = static_cast<char>(0xE0 | character >> 12);
            *end++ = static_cast<char>(0x80 | (character >> 6 & 0x3F));
        }
        *end++ = static_cast<char>(0x80 | (character & 0x3F));
    }
    text.resize(end - text.data());
    return text;
}

QByteArray encodedInCapitals(QString name)
{
    // Letter by letter, the name keeps its length. The micro sign is left alone because its
    // capital is the Greek letter U+039C, which Windows-1250 lacks, so it would be written as "?".
    for (QChar& letter : name) {
        if (letter != u'µ')
            letter = letter.toUpper(); // a single "ß" stays, while a text would get "SS"
    }
    return encoded(name);
}

} // namespace orvela
