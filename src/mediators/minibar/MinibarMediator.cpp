/*
 * Checks the right before a delayed load, and ties the cart in the model to the confirmed folio.
 */
#include "MinibarMediator.h"

void MinibarMediator::whenAllowed(std::function<void()> load)
{
    if (!showing.requireRightOrLeave(Right::Minibar))
        return;
    showing.showBusy();
    showing.after(100ms, std::move(load));
}

void MinibarMediator::claimCart()
{
    if (std::exchange(theModel.oldMaterId, lookup.folio()) != lookup.folio())
        theModel.articlesListToPay.clear();
}
