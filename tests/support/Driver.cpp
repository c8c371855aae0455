/*
 * Works the application's window from a test: an action finds an item by name, takes a point on
 * it, sends touch events there and mostly ends by settling. Settling goes round network answers,
 * animations and short timers until none of these timers is due, so that the next step meets a
 * window at rest. Animations have a time of their own, stepped here apart from `clock`. `start`
 * must come first, since `window` and `beans` reach through the game that it makes. The set of
 * fingers that are down ties `touch` to `settle`, which leaves the clock alone while one is held.
 */
#include "Driver.h"

#include "Scene.h"
#include "Waiting.h"
#include "providers/Game.h"

#include <QAnimationDriver>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

/// Animations run on a time of their own, which passes as fast as the test can turn it.
class Driver::Animations : public QAnimationDriver {
public:
    qint64 elapsed() const override { return m_elapsed; }

    void step(Clock::Duration duration)
    {
        // The time moves before `advance`, because the animations read `elapsed` from within it.
        m_elapsed += duration.count();
        if (isRunning())
            advance();
    }

private:
    void start() override
    {
        // Qt takes `elapsed` as the time since the driver started, so each run of animations
        // counts from zero.
        m_elapsed = 0;
        QAnimationDriver::start();
    }

    qint64 m_elapsed = 0;
};

Driver::Driver()
    : m_animations(std::make_unique<Animations>())
{
    m_animations->install();
}

// Defined here, where `Game` and `Animations` are complete types, as their unique pointers need in
// order to delete them.
Driver::~Driver() = default;

void Driver::start()
{
    // The old game goes before the new one is made, so that two never share the device.
    stop();
    m_game = std::make_unique<Game>(device);
    if (!window() || !QTest::qWaitForWindowActive(window()))
        throw std::runtime_error("the window did not open");
    settle();
}

void Driver::stop()
{
    m_game.reset();
    handleEvents();
}

const Beans& Driver::beans() const
{
    return m_game->beans();
}

QQuickWindow* Driver::window() const
{
    return m_game->window();
}

void Driver::resize(int width, int height)
{
    window()->resize(width, height);
    settle();
}

void Driver::drawFrame() const
{
    // Sent rather than posted, so the request has been handled when this returns.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window(), &request);
}

void Driver::answerCalls() const
{
    // Given as a function, so that the count can be read afresh while waiting.
    waitForNetwork([this] { return heldCount(); });
}

void Driver::finishAnimations()
{
    drawFrame();
    // Qt starts an animation in two queued steps.
    handleEvents();
    handleEvents();
    // The busy overlay's animation never ends; one second sees out every other.
    for (int step = 0; m_animations->isRunning() && step < (isBusy() ? 10 : 100); ++step) {
        m_animations->step(100ms);
        handleEvents();
    }
}

void Driver::settle()
{
    // The pauses before a load are 100 ms, and nothing else in the application waits so briefly but a held
    // arrow.
    constexpr auto shortPause = 100ms;
    // An answer may start an animation or a short timer, and a timer may make another call, so the
    // round repeats until no timer is due within 100 ms. A finger still down ends it early, or a
    // held arrow would keep repeating.
    for (;;) {
        answerCalls();
        finishAnimations();
        if (!m_fingersDown.isEmpty() || !clock.hasTimerWithin(shortPause))
            break;
        clock.advance(shortPause, [this] { answerCalls(); });
    }
    // The last animations may have made calls of their own after the round's answers.
    answerCalls();
    drawFrame();
}

void Driver::wait(Clock::Duration duration)
{
    clock.advance(duration, [this] { answerCalls(); });
    settle();
}

void Driver::animate(Clock::Duration duration)
{
    handleEvents();
    m_animations->step(duration);
    drawFrame();
}

void Driver::touch(QEventPoint::State state, QPointF at, int finger)
{
    // One touch screen serves every driver in the process, made at the first touch.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    QTest::QTouchEventSequence event = QTest::touchEvent(window(), screen, false);
    // Taken out first, so that the finger is not reported as stationary beside its own new state.
    // The others must be named, since a touch event carries each point that is down.
    m_fingersDown.remove(finger);
    for (const int other : std::as_const(m_fingersDown))
        event.stationary(other);
    if (state == QEventPoint::Pressed)
        event.press(finger, at.toPoint());
    else if (state == QEventPoint::Updated)
        event.move(finger, at.toPoint());
    else
        event.release(finger, at.toPoint());
    if (state != QEventPoint::Released)
        m_fingersDown.insert(finger);
    // Without processing events, so that the two taps of `doubleTap` follow each other with
    // nothing handled in between.
    event.commit(false);
}

void Driver::press(QPointF at, int finger)
{
    touch(QEventPoint::Pressed, at, finger);
}

void Driver::move(QPointF from, QPointF to)
{
    constexpr int steps = 10;
    // Starts at 1, as the finger is already at `from`: a move from y 100 to y 0 passes 90, 80 and
    // so on, and ends exactly on 0.
    for (int step = 1; step <= steps; ++step) {
        QThread::msleep(2); // a list reads speed from the time between moves
        touch(QEventPoint::Updated, from + (to - from) * step / steps, 0);
        drawFrame();
    }
}

void Driver::release(QPointF at, int finger)
{
    touch(QEventPoint::Released, at, finger);
}

void Driver::tap(const QString& what)
{
    const QPointF at = centreOf(what);
    press(at);
    release(at);
    settle();
}

void Driver::doubleTap(const QString& what)
{
    const QPointF at = centreOf(what);
    for (int i = 0; i < 2; ++i) {
        press(at);
        release(at);
    }
    settle();
}

void Driver::type(const QString& field, const QString& text)
{
    tap(field);
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Delete);
    // Goes by code points rather than by `QChar`, so that a character beyond U+FFFF is committed
    // whole and not as two halves. Input method events also carry characters that no key has.
    for (const char32_t character : text.toStdU32String()) {
        QInputMethodEvent input;
        input.setCommitString(QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(window()->focusObject(), &input);
    }
    settle();
}

void Driver::input(const QString& committed, const QString& composed)
{
    QInputMethodEvent event(composed, {});
    event.setCommitString(committed);
    QCoreApplication::sendEvent(window()->focusObject(), &event);
    settle();
}

void Driver::drag(const QString& what, QPointF by)
{
    dragBetween(centreOf(what), centreOf(what) + by);
}

void Driver::dragBetween(QPointF from, QPointF to)
{
    press(from);
    move(from, to);
    // Real time again, as in `move`; neither `clock` nor the animations pass meanwhile.
    QThread::msleep(110);
    release(to);
    settle();
}

void Driver::scrollTo(const QString& list, const QString& what)
{
    // One pixel is allowed for rounding: of an item 40 high, 39.5 shown is enough and 38 is not.
    // Only the height counts.
    const auto isWhollyShown = [&] {
        const QQuickItem* found = find(what);
        return found
               && scene::shownRect(found).height() + 1
                      >= found->mapRectToScene(found->boundingRect()).height();
    };
    // Each drag moves up by 40% of the list's shown height, 200 pixels for 500, so that it stays
    // within the list when it starts from the middle. After fifty drags it gives up.
    for (int drags = 0; drags < 50 && !isWhollyShown(); ++drags)
        drag(list, {0, -scene::shownRect(&item(list)).height() * 0.4});
    // Throws if the item was never found.
    item(what);
}

void Driver::pressKey(Qt::Key key)
{
    QTest::keyClick(window(), key);
}

void Driver::back()
{
    pressKey(Qt::Key_Back);
    settle();
}

void Driver::pickRoom(const QString& rmno)
{
    dial(rmno);
    // The space after the number keeps 101 from matching "1010 ". With no such result the bare
    // number is looked up, which throws if it is not shown either.
    tap("results/" + texts("results").filter(QRegularExpression('^' + rmno + ' ')).value(0, rmno));
}

void Driver::dial(const QString& digits)
{
    for (const QChar digit : digits)
        tap(QString("key_") + digit);
    wait(500ms);
}

QQuickItem* Driver::find(const QString& what) const
{
    return scene::find(window()->contentItem(), what);
}

QQuickItem& Driver::item(const QString& what) const
{
    QQuickItem* found = find(what);
    if (!found)
        throw std::runtime_error(QString("%1 is not among: %2").arg(what, texts().join(" | ")).toStdString());
    return *found;
}

QPointF Driver::centreOf(const QString& what) const
{
    // The middle of the shown part, so that an item half scrolled away is touched where it can be
    // seen.
    return scene::shownRect(&item(what)).center();
}

QStringList Driver::texts(const QString& within) const
{
    return scene::texts(within.isEmpty() ? window()->contentItem() : &item(within));
}

QString Driver::text(const QString& what) const
{
    return texts(what).join('\n');
}

QStringList Driver::alerts() const
{
    QStringList found;
    for (QQuickItem* popUp : item("popUpLayer").childItems()) {
        // Pop-ups without a message are no alerts and are passed over.
        if (const QQuickItem* message = scene::find(popUp, "message"))
            found.append(scene::textOf(scene::find(popUp, "title")) + ": " + scene::textOf(message));
    }
    return found;
}

QString Driver::answer(const QString& button)
{
    // Read before the tap, which may close the alert.
    const QStringList open = alerts();
    if (open.isEmpty())
        return "no alert";
    tap("popUp/" + button);
    return open.last();
}

void Driver::screenshot(const QString& name) const
{
    const QString folder = qEnvironmentVariable("TAVLO_SCREENSHOTS");
    if (!folder.isEmpty()
        && !(QDir().mkpath(folder) && window()->grabWindow().save(folder + '/' + name + ".png")))
        throw std::runtime_error("the screenshot could not be saved");
}
