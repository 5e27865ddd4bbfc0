/*
 * Drives the whole session from the GUI thread. It builds the menus and document area, fills
 * AllData with defaults, and turns user actions into commands that sendCommand passes to the
 * request thread's queue. Connecting tries each matching serial port in turn: a port that opens
 * gets a connect command, a connect reply adopts it as AllData::device and asks for all data, and
 * the all-data reply loads the dump and starts the heartbeat. Replies from the link thread arrive
 * in onReadyRead, keyed by module and sub-command. Time-outs and port errors either move on to the
 * next candidate or drop the connection.
 */
#include "mainwindow.h"

#include "Show/dabout.h"
#include "Show/homewindow.h"
#include "Show/systemwindows.h"
#include "link/communicationexecute.h"
#include "link/portlookup.h"
#include "link/rvsenddatahandle.h"
#include "share/alldata.h"
#include "share/channeleqblock.h"
#include "share/debugline.h"
#include "share/protocol.h"
#include "startup.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSaveFile>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <iterator>

namespace {

// Once a connection is complete, the heartbeat command goes out every 3.5 s.
constexpr int HeartbeatInterval = 3500;
constexpr int BaudRate = 115200;
constexpr int ModeCount = 8;
// The starting folder of the open and save dialogs for mode files.
const QString ModeFolder = QStringLiteral("data");

QString label(const char *text)
{
    // Looked up in the "QLabel" catalogue context rather than this class's own; setText uses this
    // context for every menu text.
    return QCoreApplication::translate("QLabel", text);
}

// Position 0 to 7 of the action among a menu's mode items, -1 for any other.
int modeIndex(QAction *const (&actions)[ModeCount], QAction *action)
{
    const auto found = std::find(std::begin(actions), std::end(actions), action);
    return found == std::end(actions) ? -1 : int(found - std::begin(actions));
}

// The numbered mode items 1 to 8 of a menu, one checked at a time.
void addModeItems(QMenu *menu, QAction *(&actions)[ModeCount], QObject *owner)
{
    // The group belongs to the owner, so it lives as long as the window. Being exclusive, checking
    // one item unchecks the rest.
    auto *group = new QActionGroup(owner);
    group->setExclusive(true);
    for (int i = 0; i < ModeCount; ++i) {
        // Labelled 1 to 8 here; setText renames them M1 to M8 on every language change.
        actions[i] = menu->addAction(QString::number(i + 1));
        actions[i]->setCheckable(true);
        group->addAction(actions[i]);
    }
}


} // namespace

MainWindow::MainWindow()
    : QMainWindow(nullptr)
{
    mdiArea = new QMdiArea;
    AllData::version = QStringLiteral("V1.0.1");
    AllData::modelName = QStringLiteral("Cantavox ");
    AllData::releaseDate = QStringLiteral("2023.8.15");
    setWindowTitle(AllData::modelName + QLatin1Char(' ') + AllData::version);
    // A child of the menu bar, placed over it by updateLockButton.
    lockButton = new QToolButton(menuBar());
    lockButton->setObjectName(QStringLiteral("lockButton"));
    // AllData gets its defaults before initUi, whose last step draws the home window from them.
    initDefaultData();
    DEBUG_LINE << "经过";
    initUi();
    // Runs after initUi because it connects the windows that initUi creates.
    initConnections();
    DEBUG_LINE << "经过";
}

MainWindow::~MainWindow()
{
    // While detached from the document area the volume-settings frame has
    // no parent; attached, the area deletes it.
    if (!settingsSubWindow->parent())
        delete settingsSubWindow;
}

void MainWindow::initUi()
{
    translator = nullptr;
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);
    mdiArea->setBackground(Qt::NoBrush);
    mdiArea->setStyleSheet(QStringLiteral("QMdiArea{background-color: rgb(147, 147, 167);}"));

    // Neither window has a parent yet. The home window goes to the document area below; the
    // settings window goes to its own frame, which joins the area only when onSettingVol shows it.
    systemWindows = new SystemWindows;
    homeWindow = new HomeWindow;
    systemWindows->setWindowIcon(QIcon(QStringLiteral(":/img/image/ICO.ico")));
    settingsSubWindow = new QMdiSubWindow;
    settingsSubWindow->setWidget(systemWindows);
    homeWindow->setWindowTitle(QString());
    // Only a close of the settings window is acted on, in eventFilter.
    systemWindows->installEventFilter(this);
    homeWindow->installEventFilter(this);

    initMenus();

    QMdiSubWindow *homeFrame = mdiArea->addSubWindow(homeWindow, Qt::WindowTitleHint);
    homeFrame->setGeometry(0, 0, 1560, 780);
    homeWindow->setMinimumSize(1550, 740);
    homeWindow->updateFromData();
}

void MainWindow::initMenus()
{
    QMenuBar *bar = menuBar();

    // Titles start from tr and are replaced by the label texts in setText. The menus appear in the
    // order added: device, store, recall, language, settings, then help.
    deviceMenu = bar->addMenu(tr("设备(&E)"));
    connectAction = deviceMenu->addAction(QStringLiteral("连接(&C)"));
    disconnectAction = deviceMenu->addAction(QStringLiteral("断开(&D)"));
    connect(connectAction, &QAction::triggered, this, &MainWindow::onConnect);
    connect(disconnectAction, &QAction::triggered, this, &MainWindow::onDisConnect);

    storeMenu = bar->addMenu(tr("存储(&M)"));
    recallMenu = bar->addMenu(tr("调用(&T)"));
    addModeItems(recallMenu, loadActions, this);
    loadFileAction = recallMenu->addAction(QStringLiteral("PC"));
    // One handler serves the whole recall menu, so the file item also comes through it.
    connect(recallMenu, &QMenu::triggered, this, &MainWindow::onUserModeLoad);

    languageMenu = bar->addMenu(tr("语言(&L)"));
    chineseAction = languageMenu->addAction(QStringLiteral("中文(&C)"));
    englishAction = languageMenu->addAction(QStringLiteral("英文(&E)"));
    chineseAction->setCheckable(true);
    englishAction->setCheckable(true);
    connect(chineseAction, &QAction::triggered, this, &MainWindow::onLanguage);
    connect(englishAction, &QAction::triggered, this, &MainWindow::onLanguage);

    settingsMenu = bar->addMenu(tr("设置(&S)"));
    restoreFactoryAction = settingsMenu->addAction(label("恢复出厂设置(&R)"));
    restoreFactoryAction->setShortcut(QKeySequence());
    connect(restoreFactoryAction, &QAction::triggered, this, &MainWindow::onRestoreFactory);
    volumeSettingsAction = settingsMenu->addAction(QStringLiteral("音量设置(&S)"));
    connect(volumeSettingsAction, &QAction::triggered, this, &MainWindow::onSettingVol);
    panelLockMenu = settingsMenu->addMenu(QStringLiteral("面板锁定(&L)"));
    unlockAction = panelLockMenu->addAction(QStringLiteral("打开"));
    lockAction = panelLockMenu->addAction(QStringLiteral("关闭"));
    // The two lock items share no group; updateLockButton and setPanelLock keep exactly one
    // checked. Unlocked is checked at start, matching lockFlag starting at 0.
    unlockAction->setCheckable(true);
    lockAction->setCheckable(true);
    unlockAction->setChecked(true);
    connect(unlockAction, &QAction::triggered, this, &MainWindow::onActionUnLock);
    connect(lockAction, &QAction::triggered, this, &MainWindow::onActionLock);

    // The store items are added only now, though the menu took its place on the bar earlier.
    addModeItems(storeMenu, saveActions, this);
    saveFileAction = storeMenu->addAction(QStringLiteral("电脑..."));
    connect(storeMenu, &QMenu::triggered, this, &MainWindow::onUserModeSave);

    helpAction = bar->addAction(tr("帮助(&A)"));
    connect(helpAction, &QAction::triggered, this, &MainWindow::about);
}

void MainWindow::initConnections()
{
    heartTimer = new QTimer(this);
    heartTimer->setObjectName(QStringLiteral("heartTimer"));
    connect(heartTimer, &QTimer::timeout, this, &MainWindow::SendHeartBeatData);

    // The link engine and the send handle live on their own threads, so these connections deliver
    // queued across threads.
    CommunicationExecute *link = CommunicationExecute::instance();
    connect(this, &MainWindow::sigDeviceInit, link, &CommunicationExecute::onDeviceInit);
    connect(link, &CommunicationExecute::sigDeviceStatus, this, &MainWindow::onDeviceStatus);
    connect(this, &MainWindow::sigDisposeData, RVSendDatahandle::instance(), &RVSendDatahandle::onDisposeData);
    connect(link, &CommunicationExecute::sigReadyRead, this, &MainWindow::onReadyRead);
    connect(link, &CommunicationExecute::sigWriteTimeout, this, &MainWindow::onTimeroutHandle);
    connect(this, &MainWindow::sigCloseDevice, link, &CommunicationExecute::Close);
    connect(homeWindow, &HomeWindow::sigDataChange, this, &MainWindow::onMessageHandle);
    connect(systemWindows, &SystemWindows::sigDataChange, this, &MainWindow::onMessageHandle);
    // Slider values from the settings window are relayed through this window to the home window.
    connect(systemWindows, &SystemWindows::sigSliderValue, this, &MainWindow::sigSliderValue);
    connect(this, &MainWindow::sigSliderValue, homeWindow, &HomeWindow::onSliderValue);
}

void MainWindow::initDefaultData()
{
    static constexpr int DefaultBands = 15;
    // Per channel: lowCut, highCut, lowCut2, highCut2.
    static constexpr qint32 Cuts[ParamBlock::ChannelCount][4] = {
        {20, 20000, 20, 20000},
        {20, 20000, 20, 20000},
        {20, 18000, 20, 20000},
        {20, 20000, 20, 20000},
        {20, 400, 0, 0},
        {20, 20000, 20, 20000},
        {20, 20000, 20, 20000},
        {20, 20000, 20, 20000},
    };
    static constexpr qint32 BandCounts[ParamBlock::ChannelCount] = {7, 7, 3, 5, 3, 3, 5, 5};

    for (int r = 0; r < ParamBlock::ChannelCount; ++r) {
        ChannelRecord &rec = AllData::param.channel[r];
        rec.maxVolume = 80;
        rec.inputSource = 1;
        rec.volume = 0;
        rec.phase = 0;
        rec.eqSwitch = 0;
        rec.powerOnVolume = 0;
        rec.micMF = 0;
        rec.centerSend = 0;
        rec.inputGain = 0;
        rec.subMicVolume = 0;
        rec.lowCut = Cuts[r][0];
        rec.highCut = Cuts[r][1];
        rec.lowCut2 = Cuts[r][2];
        rec.highCut2 = Cuts[r][3];
        // All 15 bands are set, whatever the channel's bandCount.
        rec.bandCount = BandCounts[r];
        // Band centres step by 80 up to band 6, then by 100: 50, 130, 210, 290, 370, 450, 530, 630
        // and so on, up to 1330 for band 14.
        qint32 freq = 50;
        for (int b = 0; b < DefaultBands; ++b) {
            rec.gain[b] = 90;
            rec.q[b] = 4;
            rec.type[b] = 0;
            rec.freq[b] = freq;
            freq += b < 6 ? 80 : 100;
        }
    }
    // Runs after the channel loop, so the effect record's parameters end at zero.
    std::fill(std::begin(AllData::param.channel[ParamBlock::EffectRecord].effectParams),
        std::end(AllData::param.channel[ParamBlock::EffectRecord].effectParams), quint8(0));
    AllData::param.lockFlag = 0;
}

void MainWindow::setTranslator(QTranslator *translator, int language)
{
    // Called before the catalogue is installed, so onLanguage later reuses this translator instead
    // of making a new one.
    this->translator = translator;
    AllData::language = language;
}

void MainWindow::setText()
{
    // Runs on each language change and rewrites every text the menus got in initMenus.
    deviceMenu->setTitle(label("设备(&E)"));
    connectAction->setText(label("连接(&C)"));
    disconnectAction->setText(label("断开(&D)"));
    storeMenu->setTitle(label("存储(&M)"));
    saveFileAction->setText(label("电脑..."));
    recallMenu->setTitle(label("调用(&T)"));
    loadFileAction->setText(label("PC"));
    for (int i = 0; i < ModeCount; ++i) {
        const QString name = QStringLiteral("M%1").arg(i + 1);
        saveActions[i]->setText(name);
        loadActions[i]->setText(name);
    }
    languageMenu->setTitle(label("语言(&L)"));
    chineseAction->setText(label("中文(&C)"));
    englishAction->setText(label("英文(&E)"));
    settingsMenu->setTitle(label("设置(&S)"));
    restoreFactoryAction->setText(label("恢复出厂设置(&R)"));
    volumeSettingsAction->setText(label("音量设置(&S)"));
    panelLockMenu->setTitle(label("面板锁定(&L)"));
    unlockAction->setText(label("打开"));
    lockAction->setText(label("关闭"));
    helpAction->setText(label("帮助(&A)"));
    updateLanguageActions();
    updateTitle();
}

void MainWindow::updateTitle()
{
    // Connected means a device has been adopted by the connect reply. Language 0 shows Chinese
    // text; any other value shows English.
    const bool connected = !AllData::device.type.isEmpty();
    const bool chinese = AllData::language == 0;
    QString state;
    if (connected)
        state = chinese ? QStringLiteral("(已连接)") : QStringLiteral("(connected)");
    else
        state = chinese ? QStringLiteral("(未连接)") : QStringLiteral("(Disconnected)");
    setWindowTitle(AllData::modelName + QLatin1Char(' ') + AllData::version + state);
}

void MainWindow::updateLockButton()
{
    const bool locked = AllData::param.lockFlag != 0;
    lockButton->setIcon(
        QIcon(locked ? QStringLiteral(":/img/image/Lock .png") : QStringLiteral(":/img/image/UnLock.png")));
    unlockAction->setChecked(!locked);
    lockAction->setChecked(locked);

    // The button matches the menu bar height and sits near the middle of the central widget.
    // resizeEvent calls this again, so it stays there.
    const int h = menuBar()->height();
    lockButton->setFixedSize(h, h);
    lockButton->setStyleSheet(QStringLiteral("QToolButton{background-color: rgba(255, 255, 255,255);border: 0px;};"));
    lockButton->move(centralWidget()->width() / 2 - 10, 0);
}

void MainWindow::applyPanelLock()
{
    // The device menu and the panel lock submenu stay usable, so a locked panel can still be
    // unlocked or disconnected.
    const bool enabled = AllData::param.lockFlag == 0;
    homeWindow->setEnabled(enabled);
    systemWindows->setEnabled(enabled);
    storeMenu->setEnabled(enabled);
    recallMenu->setEnabled(enabled);
    languageMenu->setEnabled(enabled);
    helpAction->setEnabled(enabled);
    restoreFactoryAction->setEnabled(enabled);
    volumeSettingsAction->setEnabled(enabled);
}

void MainWindow::updateLanguageActions()
{
    // Any language other than 0 and 1 leaves both checks as they are.
    if (AllData::language == 0) {
        chineseAction->setChecked(true);
        englishAction->setChecked(false);
    } else if (AllData::language == 1) {
        chineseAction->setChecked(false);
        englishAction->setChecked(true);
    }
}

void MainWindow::setCurrentMode(int mode, int which)
{
    DEBUG_LINE << "MainWindow::setCurrentMode" << mode;
    QAction *const *actions = nullptr;
    // 0 picks the recall items and 1 the store items; any other value changes nothing.
    if (which == 0)
        actions = loadActions;
    else if (which == 1)
        actions = saveActions;
    else
        return;
    for (int i = 0; i < ModeCount; ++i)
        actions[i]->setChecked(false);
    // A mode outside 1 to 8, such as 0, leaves every item unchecked.
    if (mode >= 1 && mode <= 8)
        actions[mode - 1]->setChecked(true);
}

void MainWindow::showHint(const char *text)
{
    QMessageBox::information(this, label("提示"), label(text), QMessageBox::Ok);
}

void MainWindow::showNotConnected(QAction *action)
{
    QMessageBox::information(this, label("Korvel-3"), label("网络未连接!"), QMessageBox::Ok);
    // The exclusive group has already checked the chosen mode item, so it is unchecked again here.
    // The file items are not checkable.
    if (action != loadFileAction && action != saveFileAction)
        action->setChecked(false);
}

void MainWindow::showFileError(const char *text)
{
    QMessageBox::information(this, AllData::modelName, label(text), QMessageBox::Ok);
}

void MainWindow::showSuccess(const char *text)
{
    QMessageBox::about(nullptr, AllData::modelName, label(text));
}

int MainWindow::loadModeIndex(QAction *action) const
{
    return modeIndex(loadActions, action);
}

int MainWindow::saveModeIndex(QAction *action) const
{
    return modeIndex(saveActions, action);
}

void MainWindow::onUserModeLoad(QAction *action)
{
    if (AllData::device.type.isEmpty()) {
        showNotConnected(action);
        return;
    }
    DEBUG_LINE << "MainWindow::onUserModeLoad" << action->text() << action->text().toInt();
    if (action == loadFileAction) {
        loadModeFile();
        return;
    }
    // The item's position plus one: the third item gives mode 3.
    AllData::param.currentMode = quint8(loadModeIndex(action) + 1);
    sendCommand(SystemModule, RecallCommand, -1);
    setCurrentMode(AllData::param.currentMode, 0);
}

void MainWindow::onUserModeSave(QAction *action)
{
    if (AllData::device.type.isEmpty()) {
        showNotConnected(action);
        return;
    }
    DEBUG_LINE << "MainWindow::onUserModeSave" << action->text() << action->text().toInt();
    // For the file item modeIndex gives -1, so mode is 0 there and is not used.
    const int mode = saveModeIndex(action) + 1;
    DEBUG_LINE << "MainWindow::onUserModeSave" << mode;
    if (action == saveFileAction) {
        saveModeFile();
        return;
    }
    // One store reply is expected per store sent; onReadyRead confirms stores only while this
    // count is positive.
    ++pendingStores;
    sendCommand(SystemModule, StoreCommand, mode);
    setCurrentMode(mode, 1);
}

void MainWindow::loadModeFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("打开数据"), ModeFolder, tr("Velmora Files(*.vl)"));
    DEBUG_LINE << "Path" << path;
    if (path.isEmpty())
        return;
    // The current volumes are packed before the file replaces the data, then handed to the loader
    // along with the file.
    savedVolumes = AllData::packSystemVolumes();
    {
        QFile file(path);
        // One byte more than a dump is enough to refuse a longer file.
        AllData::fileData = file.open(QIODevice::ReadOnly) ? file.read(AllData::FullDumpSize + 1) : QByteArray();
    }
    // Nothing is redrawn or sent for a file the loader refuses.
    if (!AllData::loadModeFile(AllData::fileData, savedVolumes)) {
        showFileError("数据错误，请核对数据!");
        return;
    }
    homeWindow->updateFromData();
    applyPanelLock();
    updateLockButton();
    // The unit gets the image as the program now holds it, kept volumes included.
    AllData::fileData = AllData::packFullDump();
    sendCommand(SystemModule, DownloadCommand, -1);
}

void MainWindow::saveModeFile()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("保存数据"), ModeFolder, tr("Velmora Files(*.vl)"));
    if (path.isEmpty())
        return;
    const QByteArray dump = AllData::packFullDump();
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file untouched.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(dump) == dump.size() && file.commit();
    if (saved)
        showSuccess("数据保存完成!");
    else
        showFileError("数据保存中，出现未知错误!");
}

void MainWindow::onRestoreFactory()
{
    if (AllData::device.type.isEmpty()) {
        QMessageBox::information(this, label("Lumeris  Audio"), label("网络未连接!"), QMessageBox::Ok);
        return;
    }
    const auto answer = QMessageBox::question(this, QString(), label("恢复出厂设置 ？"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    // Set before the command, so the read-all that follows the reset reports the reset rather than
    // a new connection.
    AllData::factoryResetPending = true;
    sendCommand(SystemModule, FactoryResetCommand, -1);
}

void MainWindow::setPanelLock(quint8 flag, QAction *item)
{
    // Triggering a checked item unchecks it. Choosing the state already in force just checks the
    // item again and sends nothing.
    if (AllData::param.lockFlag == flag) {
        item->setChecked(true);
        return;
    }
    // The lock takes effect locally at once, before the unit replies.
    AllData::param.lockFlag = flag;
    applyPanelLock();
    updateLockButton();
    sendCommand(SystemModule, LockCommand, -1);
}

void MainWindow::onActionLock()
{
    setPanelLock(1, lockAction);
}

void MainWindow::onActionUnLock()
{
    setPanelLock(0, unlockAction);
}

void MainWindow::onLanguage()
{
    // A translator normally exists after setTranslator; one is made here only if none was handed
    // over.
    if (!translator)
        translator = new QTranslator(this);
    if (sender() == chineseAction)
        AllData::language = 0;
    else if (sender() == englishAction)
        AllData::language = 1;
    updateLanguageActions();
    DEBUG_LINE << "测试数据" << AllData::language << sender();

    const QString catalogue = Startup::cataloguePath(AllData::language);
    if (!catalogue.isEmpty()) {
        // The translator is removed before loading. Installing it again sends the language change
        // that runs setText.
        QCoreApplication::removeTranslator(translator);
        if (translator->load(catalogue)) {
            DEBUG_LINE << AllData::language;
            QCoreApplication::installTranslator(translator);
        }
    }
    // The choice is saved even when no catalogue was found for it.
    AllData::writeConfig(Startup::SettingsFile, QStringLiteral("language"), QString::number(AllData::language));
}

void MainWindow::sendCommand(int module, int param, int index)
{
    // Nothing is queued while no device is adopted.
    if (AllData::device.type.isEmpty())
        return;
    SendPack pack = AllData::buildSendPack(module, param, index);
    DEBUG_LINE << "①发送数据：" << pack.frame.toHex() << pack.reply.toHex();
    emit sigDisposeData(AllData::device, pack);
}

// Unlike sendCommand, there is no device check here: the handshake goes to a port before that port
// becomes the device.
void MainWindow::sendCommandTo(const CommunicationType &target, int module, int param, int index)
{
    SendPack pack = AllData::buildSendPack(module, param, index);
    emit sigDisposeData(target, pack);
}

void MainWindow::onMessageHandle(MessageCtl msg)
{
    sendCommand(msg.module, msg.param, msg.index);
}

void MainWindow::SendHeartBeatData()
{
    sendCommand(HeartbeatModule, -1, -1);
}

void MainWindow::onConnect()
{
    DEBUG_LINE << "经过联机" << AllData::device.type;
    if (!AllData::device.type.isEmpty()) {
        showHint("当前属于联机状态，不用在联机！");
        return;
    }
    portList.clear();
    for (const SerialPortEntry &port : PortLookup::availablePorts()) {
        DEBUG_LINE << "经过" << port.description << port.portName;
        // Only ports whose description carries the chip name are candidates, and they are tried in
        // the order listed.
        if (port.description.contains(QLatin1String("CH340")))
            portList.append(port.portName);
    }
    if (portList.isEmpty()) {
        showHint("未找到设备!");
        return;
    }
    tryNextPort();
}

void MainWindow::tryNextPort()
{
    if (portList.isEmpty())
        return;
    currentPort = portList.takeFirst();
    DEBUG_LINE << "端口：" << currentPort;
    // Until the init status arrives, port errors are left to the INIT_ERROR that follows them.
    portOpening = true;
    emit sigDeviceInit(currentPort, BaudRate);
}

// Leaves the connected state before another candidate is tried, so that
// candidate gets its own handshake and read-all.
void MainWindow::endConnection()
{
    if (AllData::device.type.isEmpty())
        return;
    // Disarms the handshake and drops pending confirmations along with the device.
    AllData::handshakeArmed = false;
    AllData::factoryResetPending = false;
    pendingStores = 0;
    AllData::device.type.clear();
    heartTimer->stop();
    updateTitle();
}

void MainWindow::onDeviceStatus(CommunicationType send, QString str)
{
    Q_UNUSED(send)
    DEBUG_LINE << "MainWindow::onDeviceStatus" << str;
    if (str.contains(InitErrorStatus)) {
        portOpening = false;
        tryNextPort();
        return;
    }
    if (str.contains(InitDoneStatus)) {
        portOpening = false;
        // Once a device is adopted, a later successful open is ignored.
        if (!AllData::device.type.isEmpty())
            return;
        const CommunicationType target{SerialPortKind, currentPort};
        DEBUG_LINE << "测试连接" << currentPort;
        // The matcher is stored with release ordering before the first command; the link thread
        // loads it with acquire for each chunk.
        CommunicationExecute::instance()->analysisFunc.store(&AllData::setAnalysisFuncData, std::memory_order_release);
        // While armed, a connect reply adopts its sender as the device.
        AllData::handshakeArmed = true;
        sendCommandTo(target, SystemModule, ConnectCommand, 127);
        return;
    }
    // A port that fails to open reports its error and then INIT_ERROR; only
    // the latter moves on.
    if (str.contains(PortErrorStatus) && !portOpening) {
        // With no candidate left, a port error is ignored here and the connection stays as it is.
        if (portList.isEmpty())
            return;
        endConnection();
        tryNextPort();
    }
}

void MainWindow::onReadyRead(CommunicationType send, QByteArray data)
{
    DEBUG_LINE << "MainWindow::onReadyRead" << data.toHex();
    if (data.isEmpty())
        return;
    // Byte 0 is the module. Removing it leaves the sub-command or block tag at byte 0.
    const int m = quint8(data[0]);
    DEBUG_LINE << data.toHex() << m;
    data.remove(0, 1);

    // An EQ block reply is the tag followed by the block for module m, and any module may carry
    // one.
    if (!data.isEmpty() && data[0] == EqBlockTag && ChannelEqBlock::read(data.mid(1), m))
        homeWindow->updateFromData();
    if (m != SystemModule || data.isEmpty())
        return;

    DEBUG_LINE << data.toHex() << m;
    switch (quint8(data[0])) {
    case ConnectCommand:
        if (AllData::handshakeArmed) {
            // The reply's source becomes the device, which lets sendCommand send the read-all.
            AllData::device = send;
            sendCommand(SystemModule, ReadAllCommand, -1);
        }
        break;
    case ReadAllCommand:
        if (!loadDumpReply(data))
            break;
        // After a factory reset the read-all confirms the reset. Otherwise it completes a
        // connection and starts the heartbeat if it is not already running.
        if (AllData::factoryResetPending) {
            AllData::factoryResetPending = false;
            showHint("恢复出厂成功！");
        } else {
            updateTitle();
            if (!heartTimer->isActive())
                heartTimer->start(HeartbeatInterval);
            showHint("设备连接完成！");
        }
        break;
    case RecallCommand:
        if (loadDumpReply(data))
            showHint("调用模式完成！");
        break;
    case StoreCommand:
        // Store replies beyond the stores sent are ignored.
        if (pendingStores > 0) {
            --pendingStores;
            showSuccess("保存完成!");
        }
        break;
    case DownloadCommand: showHint("数据更新完成！"); break;
    case FactoryResetCommand:
        // The read-all goes out a second after the reset reply, with the handshake re-armed first.
        QTimer::singleShot(1000, this, [this] {
            // A disconnect or time-out in the meantime abandoned the reset.
            if (!AllData::factoryResetPending)
                return;
            AllData::handshakeArmed = true;
            sendCommand(SystemModule, ReadAllCommand, -1);
        });
        break;
    default: break;
    }
}

// The all-data and recall replies: sub-command, then the dump. A reply that
// does not carry a whole dump changes nothing and is not confirmed.
bool MainWindow::loadDumpReply(const QByteArray &reply)
{
    // Example: a reply of one sub-command byte plus FullDumpSize dump bytes passes, and longer
    // replies pass too; one byte fewer is refused.
    QByteArray dump = reply.mid(1);
    if (dump.size() < AllData::FullDumpSize)
        return false;
    AllData::unpackFullDump(dump);
    homeWindow->updateFromData();
    applyPanelLock();
    updateLockButton();
    setCurrentMode(AllData::param.currentMode, 0);
    return true;
}

void MainWindow::onTimeroutHandle(SendMesStr data)
{
    Q_UNUSED(data)
    DEBUG_LINE << "MainWindow::onDeviceStatus" << portList.isEmpty();
    // The link dropped its queue: nothing sent so far will be acknowledged.
    AllData::factoryResetPending = false;
    pendingStores = 0;
    // With candidates left, the time-out only moves on to the next port.
    if (!portList.isEmpty()) {
        endConnection();
        tryNextPort();
        return;
    }
    AllData::device.type.clear();
    updateTitle();
    heartTimer->stop();
    // Close on the link thread deletes the transport and empties the queue.
    emit sigCloseDevice();
    showHint("连接超时");
}

void MainWindow::onDisConnect()
{
    if (AllData::device.type.isEmpty())
        return;
    AllData::handshakeArmed = false;
    AllData::factoryResetPending = false;
    pendingStores = 0;
    // Sent while the device is still set, since sendCommand needs it.
    sendCommand(SystemModule, ConnectCommand, 0);
    heartTimer->stop();
    // The hint box is modal, so the device is cleared and the title updated only after the box is
    // dismissed, at least 500 ms after the disconnect command was queued.
    QTimer::singleShot(500, this, [this] {
        showHint("连接已断开！");
        AllData::device.type.clear();
        updateTitle();
    });
}

void MainWindow::onSettingVol()
{
    DEBUG_LINE << "MainWindow::onSettingVol经过";
    systemWindows->updateFromData();
    systemWindows->setWindowTitle(label("音量设置"));
    // The frame leaves the area when the settings window closes, so it is added again here.
    if (!mdiArea->subWindowList().contains(settingsSubWindow))
        mdiArea->addSubWindow(settingsSubWindow, Qt::WindowSystemMenuHint);
    settingsSubWindow->resize(500, 300);
    QRect frame = settingsSubWindow->geometry();
    frame.moveCenter(centralWidget()->geometry().center());
    settingsSubWindow->move(frame.topLeft());
    settingsSubWindow->show();
    systemWindows->show();
    settingsSubWindow->setFocus();
}

void MainWindow::about()
{
    const QString text = label("版本：") + AllData::version + QStringLiteral("\n\n") + label("型号：")
        + AllData::modelName + QStringLiteral("\n\n") + label("日期：") + AllData::releaseDate;
    DAbout::showAbout(this, text, QStringLiteral("关于"));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Removing the frame leaves it without a parent, which the destructor relies on. Returning
    // false lets every event go on as usual.
    if (watched == systemWindows && event->type() == QEvent::Close)
        mdiArea->removeSubWindow(settingsSubWindow);
    return false;
}

void MainWindow::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Keeps the lock button sized and centred after every resize.
    updateLockButton();
    DEBUG_LINE << "测试resizeEvent" << centralWidget()->width() << menuBar()->width() << menuBar()->height();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    Q_UNUSED(event)
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A language change, such as the one that installing a translator sends, rewrites the menu
    // texts.
    if (event->type() == QEvent::LanguageChange)
        setText();
}
