#pragma once

#include "TestClock.h"
#include "TestDevice.h"
#include "providers/GameProvider.h"

#include <QQuickItem>
#include <QQuickWindow>

class Game;

/// Works the real window as a person would. Unless it says otherwise, an action ends with `settle`.
///
/// A `what` is an object name or the exact text of a label, or several of them as a path: "list/101".
/// Acting on something that is not shown throws, which fails the test and lists what is shown.
class Driver {
public:
    Driver();
    virtual ~Driver();

    /// Starts the application, or starts it again on the same device.
    void start();
    bool isRunning() const { return m_game != nullptr; }
    const Beans& beans() const;
    QQuickWindow* window() const;
    void resize(int width, int height);

    // Time.
    /// Lets the network answer, animations end, and the short pauses before a load go by.
    void settle();
    /// Moves the clock, letting the network answer after each timer.
    void wait(Clock::Duration duration);
    /// Moves the animations alone, and does not settle.
    void animate(Clock::Duration duration);

    // Fingers.
    void tap(const QString& what);
    /// Both taps land before anything else can happen.
    void doubleTap(const QString& what);
    /// Replaces the text of a field.
    void type(const QString& field, const QString& text);
    /// Puts text in at the cursor of the focused field at once, as a paste or a keyboard's finished word
    /// does, and leaves `composed` unfinished after it.
    void input(const QString& committed, const QString& composed = {});
    /// From the middle of the item by that many pixels. The finger rests before it lifts, so nothing is
    /// flung.
    void drag(const QString& what, QPointF by);
    void dragBetween(QPointF from, QPointF to);
    /// Drags a list up until something is shown.
    void scrollTo(const QString& list, const QString& what);
    void back();
    /// Types on the open keypad and waits for the results.
    void dial(const QString& digits);
    void pickRoom(const QString& rmno);
    /// None of these settles.
    void press(QPointF at, int finger = 0);
    void move(QPointF from, QPointF to);
    void release(QPointF at, int finger = 0);
    void pressKey(Qt::Key key);

    // Eyes.
    /// Null when it is not shown.
    QQuickItem* find(const QString& what) const;
    QQuickItem& item(const QString& what) const;
    QPointF centreOf(const QString& what) const;
    bool shows(const QString& what) const { return find(what) != nullptr; }
    /// The texts in the window or in a part of it, from the top left.
    QStringList texts(const QString& within = {}) const;
    QString text(const QString& what) const;
    bool isBusy() const { return shows("overlayView"); }
    /// Every open alert, the frontmost last, as "title: text".
    QStringList alerts() const;
    /// Presses a button of the frontmost alert and gives that alert; "no alert" when there is none.
    QString answer(const QString& button = "确定");
    /// Saves a picture of the window into the folder in TAVLO_SCREENSHOTS, when that is set.
    void screenshot(const QString& name) const;

    TestClock clock;
    TestDevice device;

protected:
    /// How many answers the servers hold back, for which `settle` must not wait.
    virtual int heldCount() const = 0;
    void stop();

private:
    class Animations;

    void touch(QEventPoint::State state, QPointF at, int finger);
    void drawFrame() const;
    void answerCalls() const;
    void finishAnimations();

    std::unique_ptr<Animations> m_animations;
    std::unique_ptr<Game> m_game;
    QSet<int> m_fingersDown;
};
