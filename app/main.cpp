// The program's entry point: one main window, its start-up sequence, the
// first-run interview and the event loop.
#include "app/mirell.h"
#include "app/uvostandarddialogs.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(app);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Mirell/UvoGraph.png")));
    // The pages' controllers open the real dialogs and menus.
    UvoStandardDialogOpener dialogs;
    setUvoDialogOpener(&dialogs);
    Mirell window;
    window.init();
    if (window.exitCode())
        return *window.exitCode();
    window.show();
    window.runInterview();
    return app.exec();
}
