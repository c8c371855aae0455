#pragma once

#include "business/delegates/ZiruVerFacadeDelegate.h"
#include "mediators/Showing.h"

/// Takes rooms out of repair or out of a temporary state: checks the right, asks which state they are left
/// in, and sends the release.
class ReleasePickers {
public:
    struct Screen {
        /// The rooms at the moment the state is picked. Nothing is sent when there are none.
        std::function<QString()> rooms;
        std::function<ZiruVerFacadeDelegate()> delegate;
        std::function<void()> cancelled = [] {};
    };

    ReleasePickers(Showing& showing, Screen screen);

    void releaseOutOfOrder();
    /// First asks whose temporary state it is, which decides the right and is not sent.
    void releaseTemporary();

private:
    enum class Kind { OOO, TMP };

    void roomStatePicker2_hander(const Right& side);
    void askForState(Kind alertHanderType);
    void doReleaseState(Kind alertHanderType, const QString& sta) const;

    Showing& m_showing;
    Screen m_screen;
};
