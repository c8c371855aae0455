#pragma once

#include "mediators/Showing.h"

/// The choice of one row from a code list, whose rows have a `code` and a `descript`.
class CodeChoice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Choices belong to a form's mediator")
    Q_PROPERTY(QString prompt MEMBER m_prompt CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    CodeChoice(Showing& showing, QString prompt);

    static Row entry(const QString& code, const QString& descript);

    /// Starts afresh at the first row. A list that never arrived leaves a placeholder without a code.
    void reset(const std::optional<Rows>& rows);
    /// Starts at the first row, unless these are the rows on offer already.
    void offer(const Rows& rows);

    Text code() const { return selected()["code"].toText(); }
    Text descript() const { return selected()["descript"].toText(); }
    QString text() const { return m_rows.empty() ? m_prompt : descript().str(); }

    Q_INVOKABLE void open();

signals:
    /// The user has picked another row.
    void change();
    void textChanged();

private:
    Row selected() const { return m_index < m_rows.size() ? m_rows[m_index] : Row(); }
    void pick(std::size_t index);

    Showing& m_showing;
    QString m_prompt;
    Rows m_rows;
    std::size_t m_index = 0;
};
