#pragma once
// Test entry point shared by every test program: settings and standard
// folders go to Qt's test locations, never to the user's own files. Each
// program gets an application name of its own, so programs that CTest runs
// side by side never share one settings file.
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#define UVO_TEST_MAIN(TestClass)                                   \
    int main(int argc, char **argv)                                \
    {                                                              \
        QStandardPaths::setTestModeEnabled(true);                  \
        QApplication app(argc, argv);                              \
        app.setOrganizationName(QStringLiteral("Rederu"));         \
        app.setApplicationName(QStringLiteral("Uvo Graph 5 Test " #TestClass)); \
        TestClass tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                 \
        return QTest::qExec(&tc, argc, argv);                      \
    }
