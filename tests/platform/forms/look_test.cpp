#include "platform/forms/look.h"
#include "support/folders.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontInfo>
#include <QRawFont>
#include <QStringDecoder>

#include <gmock/gmock.h>

#include <set>

namespace orvela {
namespace {

/// Every character beyond ASCII in the texts of the sources and of the delivered files: what the program can
/// draw. The tables of the code pages are among them, so every character that a user's file may hold is too.
std::set<char32_t> charactersOfTheSources()
{
    std::set<char32_t> characters;
    for (const char* folder : {"src", "data"}) {
        for (QDirIterator file(sourceFolder() + folder, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            QFile source(file.next());
            if (!source.open(QFile::ReadOnly))
                continue;
            QStringDecoder utf8(QStringDecoder::Utf8);
            const QString text = utf8(source.readAll());
            if (utf8.hasError())
                continue; // a table in a code page of its own, made of letters that the others hold
            for (const char32_t character : text.toUcs4()) {
                if (character > 0x7f && character != 0xfeff)
                    characters.insert(character);
            }
        }
    }
    return characters;
}

TEST(Look, TheTypeIsProportionalAndHoldsEveryCharacterThatTheProgramDraws)
{
    for (const QFont& font : {QApplication::font(), QFont(QApplication::font().family(), 10, QFont::Bold)}) {
        const QFontInfo found(font);
        EXPECT_EQ(found.family(), typeFamily) << "the system gave another type";
        EXPECT_FALSE(found.fixedPitch());

        const std::set<char32_t> characters = charactersOfTheSources();
        ASSERT_GT(characters.size(), 200u) << "the sources weren't found";
        const QRawFont type = QRawFont::fromFont(font);
        QString missing;
        for (const char32_t character : characters) {
            if (!type.supportsCharacter(character))
                missing += QString::fromUcs4(&character, 1);
        }
        EXPECT_EQ(missing.toStdString(), "")
            << "lacking in " << found.family().toStdString() << " " << found.styleName().toStdString();
    }
}

} // namespace
} // namespace orvela
