/*
 * Ties a view to its `Showing`: attaching ends the previous showing, begins a new one and then
 * runs `viewAdded`, while detaching ends the showing before `viewRemoved` runs.
 */
#include "Mediator.h"

Mediator::Mediator(const Beans& beans)
    : showing(beans)
    , beans(showing.beans())
    , theModel(beans.theModel)
    , dispatcher(beans.dispatcher)
{
    connect(&showing, &Showing::writingChanged, this, &Mediator::writingChanged);
}

void Mediator::attach(QObject* view)
{
    leave();
    m_view = view;
    showing.begin();
    viewAdded();
}

void Mediator::detach(QObject* view)
{
    // A view that has been replaced may detach late, and must not end its successor's showing.
    if (view != m_view || !showing.isOn())
        return;
    showing.end();
    viewRemoved();
}

void Mediator::backButton_triggeredHandler()
{
    showing.goBack();
}
