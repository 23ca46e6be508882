#pragma once
// The offer of a newer release: versions, a download button and a "What's
// New?" button. Only http and https links are opened; a button whose link
// is anything else stays disabled.
#include <QDialog>

class QLabel;
class QPushButton;

class UvoUpdateAvailableDlg : public QDialog
{
    Q_OBJECT
public:
    explicit UvoUpdateAvailableDlg(QWidget *parent = nullptr);

    void setVersions(int major, int minor);
    void setUrls(const QString &download, const QString &whatsNew);
    void setMajorUpdate(int major);

    // True for http and https addresses with a host.
    static bool isWebLink(const QString &link);

    QString downloadUrl;
    QString whatsNewUrl;

    QLabel *label = nullptr;
    QLabel *newVersion = nullptr;
    QLabel *versionCompare = nullptr;
    QPushButton *downloadButton = nullptr;
    QPushButton *whatsNewButton = nullptr;
    QLabel *closeFirst = nullptr;
    QPushButton *okButton = nullptr;

public slots:
    void download();
    void whatsNew();

private:
    QString m_versionTemplate;
};
