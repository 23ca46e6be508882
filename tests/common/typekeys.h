#pragma once
// Typing into a widget as a user does, also characters QTest has no key for.
#include <QString>
#include <QTest>
#include <QWidget>

// Types the text into the widget key by key, as QTest::keyClicks does,
// also the characters QTest has no key for (the minus sign U+2212): those
// are sent as key events that carry their text.
inline void typeKeys(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x100) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
