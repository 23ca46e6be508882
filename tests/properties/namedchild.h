#pragma once
// The child widget of the given object name; a missing one stops the test
// program, since every check after it would be meaningless.
#include <QObject>

template <typename T>
T *child(QObject *parent, const char *name)
{
    T *widget = parent->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}
