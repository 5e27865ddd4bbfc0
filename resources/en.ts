<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<!-- music page -->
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
<!-- music page -->
<context>
    <name>QLabel</name>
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
</context>
</TS>
