// Waits of the tests: each one for a condition or for the queue to empty,
// never for a fixed time. A deadline only ends a hung test.
#pragma once

#include "tests/support/deadline.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

// Runs the event loop until a condition holds; false when the deadline passed first.
template <class Condition> bool PumpUntil(Condition condition, int timeoutMs = kDeadlineMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

// Runs what the event loop holds now, and what that queues in turn, until
// nothing is left: posted messages, deferred deletes, and the window
// system's events up to a round trip with the server. A timer that keeps
// firing ends it after a bounded number of rounds.
inline void PumpQueued()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::sync();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (dispatcher == nullptr || !dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}
