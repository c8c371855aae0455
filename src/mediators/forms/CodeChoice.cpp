/*
 * Keeps the rows on offer and the index of the chosen one, and lets a picker change it.
 */
#include "CodeChoice.h"

CodeChoice::CodeChoice(Showing& showing, QString prompt)
    : m_showing(showing)
    , m_prompt(std::move(prompt))
{}

Row CodeChoice::entry(const QString& code, const QString& descript)
{
    return Row::map({{"code", code}, {"descript", descript}});
}

void CodeChoice::reset(const std::optional<Rows>& rows)
{
    // Without a list, the one row shows the prompt and has an empty code. An empty list stays
    // empty, and text() falls back to the prompt.
    m_rows = rows.value_or(Rows{entry("", m_prompt)});
    m_index = 0;
    emit textChanged();
}

void CodeChoice::offer(const Rows& rows)
{
    if (rows != m_rows)
        reset(rows);
}

void CodeChoice::open()
{
    PickerList::Buttons entries;
    for (std::size_t index = 0; index < m_rows.size(); ++index)
        entries.append({m_rows[index]["descript"].toString(), [this, index] { pick(index); }});
    m_showing.open<PickerList>(m_prompt, entries, int(m_index));
}

void CodeChoice::pick(std::size_t index)
{
    // Stores the new index and compares the old one, so picking the same row again emits nothing.
    if (std::exchange(m_index, index) == index)
        return;
    emit textChanged();
    emit change();
}
