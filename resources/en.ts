<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>音乐</source>
        <translation>MUSIC</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>EFF</translation>
    </message>
    <message>
        <source>中置</source>
        <translation>CEN</translation>
    </message>
    <message>
        <source>超低</source>
        <translation>SUB</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>SUR</translation>
    </message>
    <message>
        <source>主输出</source>
        <translation>MAIN</translation>
    </message>
    <message>
        <source>音量管理</source>
        <translation>Manage Vol</translation>
    </message>
    <message>
        <source>音乐最大音量:</source>
        <translation>Mus Max Vol:</translation>
    </message>
    <message>
        <source>话筒最大音量:</source>
        <translation>Mic Max Vol:</translation>
    </message>
    <message>
        <source>效果最大音量:</source>
        <translation>Eff Max Vol:</translation>
    </message>
    <message>
        <source>音乐开机音量:</source>
        <translation>Mus Init Vol:</translation>
    </message>
    <message>
        <source>话筒开机音量:</source>
        <translation>Mic Init Vol:</translation>
    </message>
    <message>
        <source>效果开机音量:</source>
        <translation>Eff Init Vol:</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restore Factory</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>音乐输入口：</source>
        <translation>Music Input:</translation>
    </message>
    <message>
        <source>音乐输入增益：</source>
        <translation>Music Input Gain:</translation>
    </message>
    <message>
        <source>音乐高通</source>
        <translation>Music HP</translation>
    </message>
    <message>
        <source>音乐低通</source>
        <translation>Music LP</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>EQ-复位</source>
        <translation>EQ-Reset</translation>
    </message>
    <message>
        <source>EQ-直通</source>
        <translation>EQ-BYPASS</translation>
    </message>
    <message>
        <source>音乐输入</source>
        <translation>Music Input</translation>
    </message>
    <message>
        <source>超低低切：</source>
        <translation>Sub HP:</translation>
    </message>
    <message>
        <source>超低高切：</source>
        <translation>Sub LP:</translation>
    </message>
    <message>
        <source>超低音量：</source>
        <translation>Sub Vol:</translation>
    </message>
    <message>
        <source>麦克风音量：</source>
        <translation>MicVol:</translation>
    </message>
    <message>
        <source>延时：</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>主输出音量：</source>
        <translation>Main Vol:</translation>
    </message>
    <message>
        <source>音乐派送音量</source>
        <translation>To Mus Vol:</translation>
    </message>
    <message>
        <source>麦克风派送音量：</source>
        <translation>To Mic Vol:</translation>
    </message>
    <message>
        <source>效果派送音量：</source>
        <translation>To Eff Vol:</translation>
    </message>
    <message>
        <source>左静音</source>
        <translation>Left Mute</translation>
    </message>
    <message>
        <source>右静音</source>
        <translation>Right Mute</translation>
    </message>
    <message>
        <source>中置音量：</source>
        <translation>Cen Vol:</translation>
    </message>
    <message>
        <source>派送到音乐音量：</source>
        <translation>To Mus Vol:</translation>
    </message>
    <message>
        <source>派送到麦克风音量：</source>
        <translation>To Mic Vol:</translation>
    </message>
    <message>
        <source>派送到效果音量：</source>
        <translation>To Eff Vol:</translation>
    </message>
    <message>
        <source>环绕音量：</source>
        <translation>Sur Vol:</translation>
    </message>
    <message>
        <source>音乐派送音量：</source>
        <translation>To Mus Vol:</translation>
    </message>
    <message>
        <source>麦克风派送音量</source>
        <translation>To Mic Vol:</translation>
    </message>
    <message>
        <source>麦克风高通</source>
        <translation>Mic HP:</translation>
    </message>
    <message>
        <source>麦克风低通</source>
        <translation>Mic LP:</translation>
    </message>
    <message>
        <source>MIC FBX 模式：</source>
        <translation>MIC FBE Mode:</translation>
    </message>
    <message>
        <source>回声音量</source>
        <translation>Echo Vol</translation>
    </message>
    <message>
        <source>回声延时</source>
        <translation>Echo Delay</translation>
    </message>
    <message>
        <source>回声次数</source>
        <translation>Echo Rep</translation>
    </message>
    <message>
        <source>回声左延时</source>
        <translation>Echo DelayL</translation>
    </message>
    <message>
        <source>回声右延时</source>
        <translation>Echo DelayR</translation>
    </message>
    <message>
        <source>回声中置延时</source>
        <translation>Echo Cen Delay</translation>
    </message>
    <message>
        <source>回声中置音量</source>
        <translation>Echo Cen Vol</translation>
    </message>
    <message>
        <source>回声干声音量</source>
        <translation>Echo Dry Vol</translation>
    </message>
    <message>
        <source>回声湿声音量</source>
        <translation>Echo Wet Vol</translation>
    </message>
    <message>
        <source>混响音量</source>
        <translation>REV Vol</translation>
    </message>
    <message>
        <source>混响延时</source>
        <translation>REV Dly</translation>
    </message>
    <message>
        <source>混响时间</source>
        <translation>Rev Time</translation>
    </message>
    <message>
        <source>混响回声延时</source>
        <translation>Rev Echo Delay</translation>
    </message>
    <message>
        <source>混响回声音量</source>
        <translation>Rev Echo Vol</translation>
    </message>
    <message>
        <source>混响回声速度</source>
        <translation>Rev Echo Speed</translation>
    </message>
    <message>
        <source>混响干声音量</source>
        <translation>Rev Dry Vol</translation>
    </message>
    <message>
        <source>混响湿声音量</source>
        <translation>Rev Wet Vol</translation>
    </message>
    <message>
        <source>混响前音量</source>
        <translation>Rev Pre Vol</translation>
    </message>
    <message>
        <source>混响后音量</source>
        <translation>Rev Late Vol</translation>
    </message>
    <message>
        <source>混响高频衰减</source>
        <translation>Rev HighDamp</translation>
    </message>
    <message>
        <source>混响深度</source>
        <translation>Rev Density</translation>
    </message>
    <message>
        <source>混响类型</source>
        <translation>Rev MatType</translation>
    </message>
    <message>
        <source>混响高通:</source>
        <translation>REV-HP:</translation>
    </message>
    <message>
        <source>混响低通:</source>
        <translation>REV-LP:</translation>
    </message>
    <message>
        <source>回声高通</source>
        <translation>Echo-HP:</translation>
    </message>
    <message>
        <source>回声低通</source>
        <translation>Echo-LP:</translation>
    </message>
    <message>
        <source>设备(&amp;E)</source>
        <translation>Device(&amp;E)</translation>
    </message>
    <message>
        <source>连接(&amp;C)</source>
        <translation>Connect(&amp;C)</translation>
    </message>
    <message>
        <source>断开(&amp;D)</source>
        <translation>Disconnect(&amp;D)</translation>
    </message>
    <message>
        <source>存储(&amp;M)</source>
        <translation>Storage(&amp;M)</translation>
    </message>
    <message>
        <source>电脑...</source>
        <translation>Computer...</translation>
    </message>
    <message>
        <source>调用(&amp;T)</source>
        <translation>Call(&amp;T)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>Language(&amp;L)</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>Chinese(&amp;C)</translation>
    </message>
    <message>
        <source>英文(&amp;E)</source>
        <translation>English(&amp;E)</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>Setting(&amp;S)</translation>
    </message>
    <message>
        <source>恢复出厂设置(&amp;R)</source>
        <translation>Restore Factory(&amp;R)</translation>
    </message>
    <message>
        <source>音量设置(&amp;S)</source>
        <translation>Setting Vol(&amp;S)</translation>
    </message>
    <message>
        <source>面板锁定(&amp;L)</source>
        <translation>Panel Lock(&amp;L)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>帮助(&amp;A)</source>
        <translation>About(&amp;A)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>当前属于联机状态，不用在联机！</source>
        <translation>Currently belong to the online state, not online!</translation>
    </message>
    <message>
        <source>未找到设备!</source>
        <translation>No device!</translation>
    </message>
    <message>
        <source>设备连接完成！</source>
        <translation>The device connection is complete!</translation>
    </message>
    <message>
        <source>恢复出厂成功！</source>
        <translation>Restore the factory successfully!</translation>
    </message>
    <message>
        <source>调用模式完成！</source>
        <translation>Invocation mode complete!</translation>
    </message>
    <message>
        <source>数据更新完成！</source>
        <translation>Data update complete!</translation>
    </message>
    <message>
        <source>连接超时</source>
        <translation>Connection timed out</translation>
    </message>
    <message>
        <source>连接已断开！</source>
        <translation>The connection is disconnected!</translation>
    </message>
    <message>
        <source>音量设置</source>
        <translation>Setting Vol</translation>
    </message>
    <message>
        <source>网络未连接!</source>
        <translation>Network connection down!</translation>
    </message>
    <message>
        <source>数据错误，请核对数据!</source>
        <translation>Data error, please check the data!</translation>
    </message>
    <message>
        <source>数据保存中，出现未知错误!</source>
        <translation>Unknown error occurred during data saving!</translation>
    </message>
    <message>
        <source>数据保存完成!</source>
        <translation>Data saved!</translation>
    </message>
    <message>
        <source>保存完成!</source>
        <translation>Data saved!</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>打开数据</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save Data</translation>
    </message>
    <message>
        <source>恢复出厂设置 ？</source>
        <translation>Restore Factory Setting ?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>设备(&amp;E)</source>
        <translation>Device(&amp;E)</translation>
    </message>
    <message>
        <source>存储(&amp;M)</source>
        <translation>Storage(&amp;M)</translation>
    </message>
    <message>
        <source>调用(&amp;T)</source>
        <translation>Call(&amp;T)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>Language(&amp;L)</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>Setting(&amp;S)</translation>
    </message>
    <message>
        <source>帮助(&amp;A)</source>
        <translation>About(&amp;A)</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>打开数据</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save Data</translation>
    </message>
</context>
<context>
    <name>HomeWindow</name>
    <message>
        <source>音乐</source>
        <translation>MUSIC</translation>
    </message>
    <message>
        <source>麦克风</source>
        <translation>MIC</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>EFF</translation>
    </message>
    <message>
        <source>中置</source>
        <translation>CEN</translation>
    </message>
    <message>
        <source>超低</source>
        <translation>SUB</translation>
    </message>
    <message>
        <source>环绕</source>
        <translation>SUR</translation>
    </message>
    <message>
        <source>主输出</source>
        <translation>MAIN</translation>
    </message>
</context>
<context>
    <name>SystemWindows</name>
    <message>
        <source>恢复出厂设置</source>
        <translation>Restore Factory</translation>
    </message>
    <message>
        <source>音量管理</source>
        <translation>Manage Vol</translation>
    </message>
    <message>
        <source>音乐最大音量:</source>
        <translation>Mus Max Vol:</translation>
    </message>
    <message>
        <source>话筒最大音量:</source>
        <translation>Mic Max Vol:</translation>
    </message>
    <message>
        <source>效果最大音量:</source>
        <translation>Eff Max Vol:</translation>
    </message>
    <message>
        <source>音乐开机音量:</source>
        <translation>Mus Init Vol:</translation>
    </message>
    <message>
        <source>话筒开机音量:</source>
        <translation>Mic Init Vol:</translation>
    </message>
    <message>
        <source>效果开机音量:</source>
        <translation>Eff Init Vol:</translation>
    </message>
</context>
<context>
    <name>MusicWindows</name>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>音乐输入</source>
        <translation>Music Input</translation>
    </message>
    <message>
        <source>音乐输入口：</source>
        <translation>Music Input:</translation>
    </message>
    <message>
        <source>音乐输入增益：</source>
        <translation>Music Input Gain:</translation>
    </message>
    <message>
        <source>音乐高通</source>
        <translation>Music HP</translation>
    </message>
    <message>
        <source>Loudne</source>
        <translation>Loudne</translation>
    </message>
    <message>
        <source>音乐低通</source>
        <translation>Music Lp</translation>
    </message>
</context>
<context>
    <name>MicroPhoneWindows</name>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>MIC FBE 模式：</source>
        <translation>MIC FBE Mode:</translation>
    </message>
    <message>
        <source>麦克风高通</source>
        <translation>Mic HP</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>Phase</translation>
    </message>
</context>
<context>
    <name>EffectWindows</name>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>回声次数</source>
        <translation>Echo Rep</translation>
    </message>
    <message>
        <source>回声延时</source>
        <translation>Echo Delay</translation>
    </message>
    <message>
        <source>回声音量</source>
        <translation>Echo Vol</translation>
    </message>
    <message>
        <source>混响音量</source>
        <translation>REV Vol</translation>
    </message>
    <message>
        <source>混响延时</source>
        <translation>REV Dly</translation>
    </message>
    <message>
        <source>混响回声延时</source>
        <translation>Rev Echo Delay</translation>
    </message>
    <message>
        <source>混响回声音量</source>
        <translation>Rev Echo Vol</translation>
    </message>
    <message>
        <source>混响回声速度</source>
        <translation>Rev Echo Speed</translation>
    </message>
</context>
<context>
    <name>CenterWindows</name>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>音乐音量：</source>
        <translation>MusicVol:</translation>
    </message>
    <message>
        <source>麦克风音量：</source>
        <translation>MicVol:</translation>
    </message>
    <message>
        <source>效果音量：</source>
        <translation>EFFVol:</translation>
    </message>
</context>
<context>
    <name>SubwooferWindows</name>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>超低音量：</source>
        <translation>Sub Vol:</translation>
    </message>
    <message>
        <source>麦克风音量：</source>
        <translation>MicVol:</translation>
    </message>
    <message>
        <source>延时：</source>
        <translation>Delay:</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>Phase</translation>
    </message>
</context>
<context>
    <name>SurroundWindows</name>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>音乐派送音量</source>
        <translation>To Mus Vol:</translation>
    </message>
    <message>
        <source>麦克风派送音量</source>
        <translation>To Mic Vol:</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>Phase</translation>
    </message>
</context>
<context>
    <name>MainOutWindows</name>
    <message>
        <source>增益：</source>
        <translation>Gain:</translation>
    </message>
    <message>
        <source>类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>频率：</source>
        <translation>Freq:</translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>音乐派送音量</source>
        <translation>To Mus Vol:</translation>
    </message>
    <message>
        <source>麦克风派送音量</source>
        <translation>To Mic Vol:</translation>
    </message>
    <message>
        <source>相位</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>左静音</source>
        <translation>Left Mute</translation>
    </message>
    <message>
        <source>右静音</source>
        <translation>Right Mute</translation>
    </message>
</context>
</TS>
