#pragma once

#include "share/communicationtype.h"
#include "share/messagectl.h"
#include "share/sendmesstr.h"
#include "share/sendpack.h"

#include <QByteArray>
#include <QMainWindow>
#include <QStringList>

class HomeWindow;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolButton;
class QTranslator;
class SystemWindows;

// The program's only top-level window: the document area with the home page
// and the volume-settings page, the menus, the panel-lock indicator, and the
// main window's side of the device link (connection, heartbeat, reply
// dispatch, time-outs). GUI thread; the link objects are reached through
// queued connections only.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    void setTranslator(QTranslator *translator, int language);
    void setText();
    void updateTitle();
    void updateLockButton();
    void applyPanelLock();
    void updateLanguageActions();
    void setCurrentMode(int mode, int which);
    int loadModeIndex(QAction *action) const;
    int saveModeIndex(QAction *action) const;
    void initDefaultData();

signals:
    void sigDisposeData(CommunicationType type, SendPack &pack);
    void sigDeviceInit(QString port, int rate);
    void sigSliderValue(int which);
    void sigCloseDevice();

public slots:
    void onMessageHandle(MessageCtl msg);

protected slots:
    void onDeviceStatus(CommunicationType send, QString str);
    void onTimeroutHandle(SendMesStr data);
    void SendHeartBeatData();

private slots:
    void onConnect();
    void onDisConnect();
    void about();
    void onSettingVol();
    void onLanguage();
    void onRestoreFactory();
    void onUserModeSave(QAction *action);
    void onUserModeLoad(QAction *action);
    void onActionUnLock();
    void onActionLock();
    void onReadyRead(CommunicationType send, QByteArray data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUi();
    void initMenus();
    void initConnections();
    void sendCommand(int module, int param, int index);
    void sendCommandTo(const CommunicationType &target, int module, int param, int index);
    void tryNextPort();
    void endConnection();
    bool loadDumpReply(const QByteArray &reply);
    void showHint(const char *text);
    void showNotConnected(QAction *action);
    void showFileError(const char *text);
    static void showSuccess(const char *text);
    void loadModeFile();
    void saveModeFile();
    void setPanelLock(quint8 flag, QAction *item);

    QMdiArea *mdiArea = nullptr;
    SystemWindows *systemWindows = nullptr;
    HomeWindow *homeWindow = nullptr;
    QMdiSubWindow *settingsSubWindow = nullptr;
    QMenu *recallMenu = nullptr;
    QMenu *storeMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QMenu *settingsMenu = nullptr;
    QMenu *deviceMenu = nullptr;
    QAction *chineseAction = nullptr;
    QAction *englishAction = nullptr;
    QAction *connectAction = nullptr;
    QAction *disconnectAction = nullptr;
    QAction *helpAction = nullptr;
    QAction *restoreFactoryAction = nullptr;
    QAction *volumeSettingsAction = nullptr;
    QMenu *panelLockMenu = nullptr;
    QAction *unlockAction = nullptr;
    QAction *lockAction = nullptr;
    QAction *saveFileAction = nullptr;
    QAction *loadFileAction = nullptr;
    QAction *loadActions[8] = {};
    QAction *saveActions[8] = {};
    QStringList portList;
    QString currentPort;
    QToolButton *lockButton = nullptr;
    QTranslator *translator = nullptr;
    QByteArray savedVolumes;
    QTimer *heartTimer = nullptr;
    // True from handing a port to the link until its INIT_DONE or INIT_ERROR:
    // the port error reported on the way is then not a second failure.
    bool portOpening = false;
    // Stores sent and not yet acknowledged; each acknowledgement confirms one.
    int pendingStores = 0;
};
