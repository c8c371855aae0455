#pragma once

#include "FolioLookup.h"
#include "mediators/Mediator.h"

/// What the two screens of a minibar sale share: the right to post, and a cart that belongs to one folio.
class MinibarMediator : public Mediator {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Mediator::Mediator;

protected:
    /// Locks the screen and, once it has been drawn, runs `load`. Turns away a user who may not post.
    void whenAllowed(std::function<void()> load);
    /// Gives the cart to the confirmed folio. What was chosen for another guest is dropped.
    void claimCart();

    FolioLookup lookup{showing};
};
