#include "CommonStringUtils.h"

#include <QRegularExpression>

#include <numeric>

namespace {

Qt::CaseSensitivity sensitivity(bool caseSensitive)
{
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

bool isWordCharacter(QChar character)
{
    return character.unicode() < 0x80 && (character.isLetterOrNumber() || character == '_');
}

bool beginsWord(const QString& text, qsizetype at)
{
    return isWordCharacter(text[at]) && (at == 0 || !isWordCharacter(text[at - 1]));
}

QString before(const Text& text, qsizetype at)
{
    return at < 0 ? QString() : text.str().first(at);
}

QString after(const Text& text, qsizetype at, const QString& part)
{
    return at < 0 ? QString() : text.str().sliced(at + part.size());
}

QString padding(const QString& text, const QString& pad, int length)
{
    return pad.repeated((length - text.size() + pad.size() - 1) / pad.size());
}

} // namespace

bool CommonStringUtils::isEmpty(const Text& text)
{
    return text.isEmpty();
}

bool CommonStringUtils::isNotEmpty(const Text& text)
{
    return text != "null" && hasText(text);
}

bool CommonStringUtils::hasText(const Text& text)
{
    return !trim(text).isEmpty();
}

QString CommonStringUtils::trim(const Text& text)
{
    return text.str().trimmed();
}

QString CommonStringUtils::trimLeft(const Text& text)
{
    QStringView rest = text.str();
    while (!rest.isEmpty() && rest.front().isSpace())
        rest = rest.sliced(1);
    return rest.toString();
}

QString CommonStringUtils::trimRight(const Text& text)
{
    QString rest = text.str();
    while (!rest.isEmpty() && rest.back().isSpace())
        rest.chop(1);
    return rest;
}

QString CommonStringUtils::removeExtraWhitespace(const Text& text)
{
    return text.str().simplified();
}

bool CommonStringUtils::contains(const Text& text, const QString& part)
{
    return !text.isNone() && text.str().contains(part);
}

bool CommonStringUtils::beginsWith(const Text& text, const QString& begin)
{
    return !text.isNone() && text.str().startsWith(begin);
}

bool CommonStringUtils::endsWith(const Text& text, const QString& end)
{
    return !text.isNone() && text.str().endsWith(end);
}

int CommonStringUtils::countOf(const Text& text, const QString& part, bool caseSensitive)
{
    return part.isEmpty() ? 0
                          : int((text.str().size() - remove(text, part, caseSensitive).size()) / part.size());
}

int CommonStringUtils::wordCount(const Text& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.str().size(); ++i)
        count += beginsWord(text.str(), i);
    return count;
}

QString CommonStringUtils::afterFirst(const Text& text, const QString& part)
{
    return after(text, text.str().indexOf(part), part);
}

QString CommonStringUtils::afterLast(const Text& text, const QString& part)
{
    return after(text, text.str().lastIndexOf(part), part);
}

QString CommonStringUtils::beforeFirst(const Text& text, const QString& part)
{
    return before(text, text.str().indexOf(part));
}

QString CommonStringUtils::beforeLast(const Text& text, const QString& part)
{
    return before(text, text.str().lastIndexOf(part));
}

QString CommonStringUtils::between(const Text& text, const QString& start, const QString& end)
{
    return beforeFirst(afterFirst(text, start), end);
}

QString CommonStringUtils::truncate(const Text& text, int length, const QString& suffix)
{
    const qsizetype room = length - suffix.size();
    if (text.str().size() <= room)
        return text.str();

    QString kept = text.str().first(room);
    if (!text.str()[room].isSpace()) {
        while (!kept.isEmpty() && (isWordCharacter(kept.back()) || kept.back().isHighSurrogate()))
            kept.chop(1);
        kept = trimRight(kept);
    }
    return kept + suffix;
}

QStringList CommonStringUtils::block(const Text& text, int length, const QString& delimiter)
{
    QStringList blocks;
    if (length < 1 || delimiter.isEmpty() || !contains(text, delimiter))
        return blocks;
    for (QStringView rest = text.str(); !rest.isEmpty(); rest = rest.sliced(blocks.last().size())) {
        const QStringView reach = rest.left(length);
        const qsizetype end = reach.lastIndexOf(delimiter);
        blocks.append((end < 0 ? reach : reach.first(end + delimiter.size())).toString());
    }
    return blocks;
}

QString CommonStringUtils::padLeft(const QString& text, const QString& pad, int length)
{
    return padding(text, pad, length) + text;
}

QString CommonStringUtils::padRight(const QString& text, const QString& pad, int length)
{
    return text + padding(text, pad, length);
}

Text CommonStringUtils::replaceTemplateAllByLinkBreak(const Text& source, const QString& find,
                                                      const QString& replacement)
{
    return isNotEmpty(source) ? QString(source.str()).replace(find, replacement) : source;
}

Text CommonStringUtils::replaceTemplateAllByTabSign(const Text& source, const QString& find,
                                                    const QString& replacement)
{
    return replaceTemplateAllByLinkBreak(source, find, replacement);
}

QString CommonStringUtils::remove(const Text& text, const QString& part, bool caseSensitive)
{
    return QString(text.str()).replace(part, QString(), sensitivity(caseSensitive));
}

QString CommonStringUtils::stripTags(const Text& text)
{
    static const QRegularExpression tag("<[^>]+>");
    return QString(text.str()).remove(tag);
}

QString CommonStringUtils::quote(const QString& text)
{
    return '"'
           + QString(text)
                 .replace('\\', "\\\\")
                 .replace('"', "\\\"")
                 .replace('\r', "\\r")
                 .replace('\n', "\\n")
           + '"';
}

QString CommonStringUtils::reverse(const Text& text)
{
    std::u32string characters = text.str().toStdU32String();
    std::reverse(characters.begin(), characters.end());
    return QString::fromStdU32String(characters);
}

QString CommonStringUtils::reverseWords(const Text& text)
{
    QStringList words = removeExtraWhitespace(text).split(' ');
    std::reverse(words.begin(), words.end());
    return words.join(QString());
}

QString CommonStringUtils::capitalize(const Text& text, bool everyWord)
{
    QString result = trimLeft(text);
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (!beginsWord(result, i))
            continue;
        result[i] = result[i].toUpper();
        if (!everyWord)
            break;
    }
    return result;
}

QString CommonStringUtils::properCase(const Text& text)
{
    static const QRegularExpression loneI(R"(\bi\b)");
    return capitalize(text.str().toLower()).replace(loneI, "I");
}

QString CommonStringUtils::swapCase(const Text& text)
{
    QString result = text.str();
    for (QChar& character : result) {
        if (isWordCharacter(character))
            character = character.isUpper() ? character.toLower() : character.toUpper();
    }
    return result;
}

unsigned CommonStringUtils::editDistance(const Text& source, const Text& target)
{
    std::vector<unsigned> row(target.str().size() + 1);
    std::iota(row.begin(), row.end(), 0U);
    for (const QChar character : source.str()) {
        unsigned diagonal = row[0]++;
        for (std::size_t i = 1; i < row.size(); ++i) {
            const unsigned substitution = diagonal + (character != target.str()[qsizetype(i - 1)]);
            diagonal = std::exchange(row[i], std::min({row[i] + 1, row[i - 1] + 1, substitution}));
        }
    }
    return row.back();
}

double CommonStringUtils::similarity(const QString& source, const QString& target)
{
    const qsizetype longest = std::max(source.size(), target.size());
    return longest == 0 ? 100 : (1 - double(editDistance(source, target)) / double(longest)) * 100;
}
