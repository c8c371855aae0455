/*
 * Keeps the typed text, the results and the open state of the search box, and passes keys, picks
 * and delayed searches on as signals.
 */
#include "SearchInput.h"

SearchInput::SearchInput(BackKey& backKey)
    : m_backKey(backKey)
{}

void SearchInput::openList()
{
    if (isOpen())
        return;
    // Its existence is the open state, and the back key subscription is tied to it, so `closeList`
    // ends both by destroying it.
    m_opening = std::make_unique<QObject>();
    m_backKey.subscribe(m_opening.get(), BackKey::Priority::DropDown, [this] { closeList(); });
    m_results.reset();
    emit changed();
}

void SearchInput::closeList()
{
    m_opening.reset();
    // A search still waiting must not be reported once the list is closed.
    timer.stop();
    m_keyword.clear();
    label.clear();
    m_showsPrompt = true;
    emit changed();
    emit closed();
}

void SearchInput::press(const QString& key)
{
    if (key.isEmpty())
        label.chop(1);
    else if (key != CALL_KEY)
        label += key;
    m_showsPrompt = false;
    emit changed();
    emit keyPressed(key);
}

void SearchInput::pick(int row)
{
    if (const SearchData* entry = m_results.find(row); entry && isOpen())
        emit picked(SearchData(*entry));
}

void SearchInput::search(const QString& key)
{
    // The same key twice in a row asks for one search only.
    if (std::exchange(m_keyword, key) == key)
        return;
    if (delay > 0ms)
        timer.start(delay, [this] { emit doSearch(); });
    else
        emit doSearch();
}
