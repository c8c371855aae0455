/*
 * Replaces a document's text and then formats it line by line, so that captions, values and a
 * possible second field stand in columns. set() runs over the lines, and setLine() chooses for
 * each between heading, field line and plain text. Positions come from the metrics of the
 * document's default font, and gaps are made by letter spacing on characters that are already
 * there. alignValue() has to run before alignSecondField(), which reads the left margin that it
 * sets.
 */
#include "Typesetter.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>

namespace {

// In Chinese characters, so that the columns follow the font.
constexpr double valueColumn = 5.2;
constexpr double secondCaptionColumn = 11.5;
constexpr double secondValueGap = 0.6;

constexpr auto guestCaption = "姓名:";

void paint(const QTextBlock& line, qsizetype from, qsizetype to, const QTextCharFormat& format)
{
    QTextCursor cursor(line);
    cursor.setPosition(line.position() + int(from));
    cursor.setPosition(line.position() + int(to), QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
}

QTextCharFormat ink(const QColor& color)
{
    QTextCharFormat format;
    format.setForeground(color);
    return format;
}

QTextCharFormat bold(QTextCharFormat format = {})
{
    format.setFontWeight(QFont::Bold);
    return format;
}

// The spacing goes on the character before the position, which pushes what follows to the right;
// the position must therefore be at least 1.
void leaveGapBefore(const QTextBlock& line, qsizetype position, double gap)
{
    QTextCharFormat format;
    format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    format.setFontLetterSpacing(gap);
    paint(line, position - 1, position, format);
}

double widthOf(const QTextBlock& line, const QString& text)
{
    return QFontMetricsF(line.document()->defaultFont()).horizontalAdvance(text);
}

/// A long value wraps within its own column.
void alignValue(const QTextBlock& line, const QRegularExpressionMatch& match, QTextBlockFormat& block)
{
    const double column = valueColumn * widthOf(line, "房");
    // With a character 16 pixels wide the column is at 83.2; a caption of 40 pixels gets a gap of
    // 43.2 after its colon.
    leaveGapBefore(line, match.capturedEnd("caption"), column - widthOf(line, match.captured("caption")));
    block.setLeftMargin(column + widthOf(line, match.captured("indent")));
    // The negative indent cancels the margin in the first row only, so wrapped rows start under
    // the value.
    block.setTextIndent(-block.leftMargin());
}

void alignSecondField(const QTextBlock& line, const QRegularExpressionMatch& match, QTextBlockFormat& block)
{
    const double em = widthOf(line, "房");
    const double used = block.leftMargin() + widthOf(line, match.captured("value") + "  ");
    const double column = std::max(secondCaptionColumn * em, used);
    // Two spaces can be stretched to reach the column, while two tabs need a stop each: the first
    // one pixel short of the column, the second on it.
    if (match.captured("gap") == "  ")
        leaveGapBefore(line, match.capturedStart("second"), column - used);
    else
        block.setTabPositions({{column - 1, QTextOption::LeftTab}, {column, QTextOption::LeftTab}});
    leaveGapBefore(line, match.capturedEnd("second"), secondValueGap * em);
}

/// A message's kind stands alone in the first line, and a period's state above its dates.
bool isHeading(const QTextBlock& line)
{
    // After the last line next() is an invalid block with an empty text, so looking ahead needs no
    // check.
    return (line.blockNumber() == 0 && line.text().endsWith(':') && !line.text().startsWith(guestCaption))
           || line.next().text().startsWith("开始时间:");
}

} // namespace

void Typesetter::set(QQuickTextDocument* target, const QString& text) const
{
    QTextDocument* document = target->textDocument();
    document->setUndoRedoEnabled(false);
    QTextCursor edit(document);
    edit.beginEditBlock();
    edit.select(QTextCursor::Document);
    edit.insertText(text, {});
    for (QTextBlock line = document->begin(); line.isValid(); line = line.next())
        setLine(line);
    edit.endEditBlock();
}

void Typesetter::setLine(const QTextBlock& line) const
{
    // The lazy value ends at the first gap that one of the known second captions follows. Without
    // such a caption the optional part matches nothing, and only indent and caption are captured.
    static const QRegularExpression fields(
        R"(^(?<indent> *)(?<caption>(?:\p{Han}{2,4}|VIP):)(?:(?<value>.*?)(?<gap>\t\t|  )(?<second>(?:性别|保密|信用):))?)");
    const QRegularExpressionMatch match = fields.match(line.text());
    const double em = widthOf(line, "房");

    QTextBlockFormat block;
    block.setLineHeight(line.text().isEmpty() ? em / 2 : em * 1.45, QTextBlockFormat::FixedHeight);
    if (isHeading(line)) {
        paint(line, 0, line.text().size(), bold(ink(m_headingColor)));
        block.setTopMargin(em / 2);
    } else if (match.hasMatch()) {
        paint(line, 0, match.capturedEnd("caption"), ink(m_captionColor));
        alignValue(line, match, block);
        if (match.hasCaptured("second")) {
            paint(line, match.capturedStart("second"), match.capturedEnd("second"), ink(m_captionColor));
            alignSecondField(line, match, block);
        }
        if (line.text().startsWith(guestCaption)) {
            paint(line, match.capturedEnd("caption"), line.text().size(), bold());
            block.setTopMargin(em);
        }
    }
    QTextCursor(line).setBlockFormat(block);
}
