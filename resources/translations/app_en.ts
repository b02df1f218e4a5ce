<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>DayPageComponent</name>
    <message numerus="yes">
        <source>Routines: %n step(s) ticked off</source>
        <translation>
            <numerusform>Routines: %n step ticked off</numerusform>
            <numerusform>Routines: %n steps ticked off</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnergyPlanPageComponent</name>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EnergySettingsPageComponent</name>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InsightsLibrary</name>
    <message numerus="yes">
        <source>You tracked your mood on %n day(s).</source>
        <translation>
            <numerusform>You tracked your mood on %n day.</numerusform>
            <numerusform>You tracked your mood on %n days.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You ticked off %n routine step(s).</source>
        <translation>
            <numerusform>You ticked off %n routine step.</numerusform>
            <numerusform>You ticked off %n routine steps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>InsightsPageComponent</name>
    <message numerus="yes">
        <source>Average: well-being %1 %, energy %2 %, stress %3 % (%n entries)</source>
        <translation>
            <numerusform>Average: well-being %1 %, energy %2 %, stress %3 % (%n entry)</numerusform>
            <numerusform>Average: well-being %1 %, energy %2 %, stress %3 % (%n entries)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message numerus="yes">
        <source>%n digit(s) entered</source>
        <translation>
            <numerusform>%n digit entered</numerusform>
            <numerusform>%n digits entered</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReminderLibrary</name>
    <message numerus="yes">
        <source>In %n minute(s): %1</source>
        <translation>
            <numerusform>In %n minute: %1</numerusform>
            <numerusform>In %n minutes: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportLibrary</name>
    <message numerus="yes">
        <source>%1: yes in %2 % of %n entries</source>
        <translation>
            <numerusform>%1: yes in %2 % of %n entry</numerusform>
            <numerusform>%1: yes in %2 % of %n entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of 10 on average (%n entries)</source>
        <translation>
            <numerusform>%1: %2 of 10 on average (%n entry)</numerusform>
            <numerusform>%1: %2 of 10 on average (%n entries)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoutineTemplates</name>
    <message numerus="yes">
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartSmallCards</name>
    <message numerus="yes">
        <source>%n possible connection(s) found</source>
        <translation>
            <numerusform>%n possible connection found</numerusform>
            <numerusform>%n possible connections found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewerMoodsPage</name>
    <message numerus="yes">
        <source>%n check-ins in the period</source>
        <translation>
            <numerusform>%n check-in in the period</numerusform>
            <numerusform>%n check-ins in the period</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewerOverviewPage</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entry</numerusform>
            <numerusform>%n entries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewerPlanPage</name>
    <message numerus="yes">
        <source> (%n min)</source>
        <translation>
            <numerusform> (%n min)</numerusform>
            <numerusform> (%n min)</numerusform>
        </translation>
    </message>
</context>
</TS>
