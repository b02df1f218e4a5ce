<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AuthLibrary</name>
    <message>
        <source>Biometric unlock is not available on this device.</source>
        <translation>Biometrisches Entsperren ist auf diesem Gerät nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>CheckInCard</name>
    <message>
        <source>How are you right now?</source>
        <translation>Wie geht es dir gerade?</translation>
    </message>
    <message>
        <source>One tap is enough to start</source>
        <translation>Ein Tippen reicht für den Anfang</translation>
    </message>
</context>
<context>
    <name>CommunicationCardsPageComponent</name>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
    </message>
</context>
<context>
    <name>Constants</name>
    <message>
        <source>Very good</source>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Bad</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>Very bad</source>
        <translation>Sehr schlecht</translation>
    </message>
    <message>
        <source>&lt;Unknown&gt;</source>
        <translation>&lt;Unbekannt&gt;</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Month out of range: </source>
        <translation>Monat außerhalb des Bereichs: </translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 3 months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
</context>
<context>
    <name>CryptoLibrary</name>
    <message>
        <source>This file is protected with a password. You should have received the password separately, for example in person or by text message.</source>
        <translation>Diese Datei ist mit einem Passwort geschützt. Du solltest das Passwort getrennt bekommen haben, zum Beispiel persönlich oder per SMS.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opening ...</source>
        <translation>Wird geöffnet ...</translation>
    </message>
    <message>
        <source>The password is not correct or the file is damaged.</source>
        <translation>Das Passwort ist nicht richtig oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>This browser cannot open the file. Please use a current browser such as Firefox, Chrome, Edge or Safari on a computer or an Android device.</source>
        <translation>Dieser Browser kann die Datei nicht öffnen. Bitte verwende einen aktuellen Browser wie Firefox, Chrome, Edge oder Safari auf einem Computer oder einem Android-Gerät.</translation>
    </message>
    <message>
        <source>Please allow JavaScript to open this file. Nothing is sent anywhere, everything stays on your device.</source>
        <translation>Bitte erlaube JavaScript, um diese Datei zu öffnen. Nichts wird verschickt, alles bleibt auf deinem Gerät.</translation>
    </message>
    <message>
        <source>The file is opened on your device only. Nothing is uploaded.</source>
        <translation>Die Datei wird nur auf deinem Gerät geöffnet. Nichts wird hochgeladen.</translation>
    </message>
    <message>
        <source>Created with Tovelin - shared by the person themselves, not a diagnosis.</source>
        <translation>Erstellt mit Tovelin – von der Person selbst geteilt, keine Diagnose.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>DashboardPageComponent</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Good morning</source>
        <translation>Guten Morgen</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Good evening</source>
        <translation>Guten Abend</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Timer paused: %1 left</source>
        <translation>Timer pausiert: noch %1</translation>
    </message>
    <message>
        <source>Timer: %1 left</source>
        <translation>Timer: noch %1</translation>
    </message>
    <message>
        <source>I&apos;m overwhelmed</source>
        <translation>Mir ist alles zu viel</translation>
    </message>
    <message>
        <source>Breathe, what helps me, communication cards</source>
        <translation>Atmen, was mir hilft, Kommunikationskarten</translation>
    </message>
    <message>
        <source>My moods</source>
        <translation>Meine Stimmungen</translation>
    </message>
    <message>
        <source>Track your moods over time</source>
        <translation>Verfolge deine Stimmungen über die Zeit</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Track your triggers</source>
        <translation>Halte deine Auslöser fest</translation>
    </message>
    <message>
        <source>Average for today</source>
        <translation>Durchschnitt für heute</translation>
    </message>
    <message>
        <source>Average for the last %1 days</source>
        <translation>Durchschnitt der letzten %1 Tage</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Courses and possible connections</source>
        <translation>Verläufe und mögliche Zusammenhänge</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Well-being %1 %, energy %2 %, stress %3 %</source>
        <translation>Wohlbefinden %1 %, Energie %2 %, Stress %3 %</translation>
    </message>
    <message numerus="yes">
        <source>%n possible connection(s) found</source>
        <translation>
            <numerusform>%n möglicher Zusammenhang gefunden</numerusform>
            <numerusform>%n mögliche Zusammenhänge gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Plan your day according to your energy</source>
        <translation>Plane deinen Tag nach deiner Energie</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1 of %2 energy units planned, %3 of %4 done</source>
        <translation>%1 von %2 Energieeinheiten geplant, %3 von %4 erledigt</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Routinen</translation>
    </message>
    <message>
        <source>Step by step through the day</source>
        <translation>Schritt für Schritt durch den Tag</translation>
    </message>
</context>
<context>
    <name>DataProblemDialog</name>
    <message>
        <source>Your data could not be opened</source>
        <translation>Deine Daten konnten nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Tovelin could not open the data in %1. The file was left untouched, so nothing in it is lost. Until this is solved, nothing can be saved.</source>
        <translation>Tovelin konnte die Daten in %1 nicht öffnen. Die Datei wurde nicht verändert, es geht also nichts verloren. Bis das gelöst ist, kann nichts gespeichert werden.</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DatabaseLibrary</name>
    <message>
        <source>The file is not a valid Tovelin backup.</source>
        <translation>Die Datei ist keine gültige Tovelin-Sicherung.</translation>
    </message>
    <message>
        <source>This backup was created with a newer version of Tovelin. Please update the app first.</source>
        <translation>Diese Sicherung wurde mit einer neueren Version von Tovelin erstellt. Bitte aktualisiere zuerst die App.</translation>
    </message>
    <message>
        <source>Could not start restoring the backup.</source>
        <translation>Die Wiederherstellung der Sicherung konnte nicht beginnen.</translation>
    </message>
    <message>
        <source>Could not save the restored data.</source>
        <translation>Die wiederhergestellten Daten konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not remove existing data: %1</source>
        <translation>Die vorhandenen Daten konnten nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Could not restore table %1: %2</source>
        <translation>Die Tabelle %1 konnte nicht wiederhergestellt werden: %2</translation>
    </message>
</context>
<context>
    <name>DesktopTray</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
</context>
<context>
    <name>EarlyWarningCard</name>
    <message>
        <source>Take care of yourself</source>
        <translation>Pass auf dich auf</translation>
    </message>
    <message>
        <source>The last days seem to have been harder than usual.</source>
        <translation>Die letzten Tage waren wohl schwerer als sonst.</translation>
    </message>
    <message>
        <source>Maybe you can plan less for the next days and allow yourself breaks.</source>
        <translation>Vielleicht kannst du für die nächsten Tage weniger planen und dir Pausen erlauben.</translation>
    </message>
    <message>
        <source>What helps me</source>
        <translation>Was mir hilft</translation>
    </message>
    <message>
        <source>Hide for today</source>
        <translation>Für heute ausblenden</translation>
    </message>
</context>
<context>
    <name>EditDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Do you really want to remove this entry?</source>
        <translation>Möchtest du diesen Eintrag wirklich entfernen?</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte gib einen Namen ein.</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>At a fixed time</source>
        <translation>Zu einer festen Uhrzeit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Not specified</source>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Symbol (optional)</source>
        <translation>Symbol (optional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>EnergyPlanPageComponent</name>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
</context>
<context>
    <name>InsightsLibrary</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Plan changes</source>
        <translation>Planänderungen</translation>
    </message>
    <message>
        <source>Activities</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Sleep quality</source>
        <translation>Schlafqualität</translation>
    </message>
    <message>
        <source>Medication taken</source>
        <translation>Medikamente genommen</translation>
    </message>
    <message>
        <source>Masking effort</source>
        <translation>Masking-Aufwand</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Prepare an appointment</source>
        <translation>Einen Termin vorbereiten</translation>
    </message>
    <message>
        <source>Packing list for on the go</source>
        <translation>Packliste für unterwegs</translation>
    </message>
    <message>
        <source>Sensory emergency kit</source>
        <translation>Notfallset für die Sinne</translation>
    </message>
    <message>
        <source>stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>well-being</source>
        <translation>Wohlbefinden</translation>
    </message>
    <message>
        <source>On days with &quot;%1&quot;, your %2 was %3 % on average. On days without, it was %4 %.</source>
        <translation>An Tagen mit „%1“ lag der Wert für %2 im Schnitt bei %3 %. An Tagen ohne lag er bei %4 %.</translation>
    </message>
    <message>
        <source>On days with high &quot;%1&quot; (6 to 10), your %2 was %3 % on average. On days with low &quot;%1&quot; (0 to 3), it was %4 %.</source>
        <translation>An Tagen mit hohem Wert für „%1“ (6 bis 10) lag der Wert für %2 im Schnitt bei %3 %. An Tagen mit niedrigem Wert für „%1“ (0 bis 3) lag er bei %4 %.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: not enough data yet (days with: %2, days without: %3, at least %4 each are needed).</source>
        <translation>„%1“: noch nicht genug Daten (Tage mit: %2, Tage ohne: %3, nötig sind jeweils mindestens %4).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: not enough data yet (days with high values: %2, days with low values: %3, at least %4 each are needed).</source>
        <translation>„%1“: noch nicht genug Daten (Tage mit hohen Werten: %2, Tage mit niedrigen Werten: %3, nötig sind jeweils mindestens %4).</translation>
    </message>
    <message>
        <source>Your %1 was about the same as last week (%2 %).</source>
        <translation>Der Wert für %1 war etwa wie in der letzten Woche (%2 %).</translation>
    </message>
    <message>
        <source>Your %1 was higher than last week: %2 % instead of %3 %.</source>
        <translation>Der Wert für %1 war höher als in der letzten Woche: %2 % statt %3 %.</translation>
    </message>
    <message>
        <source>Your %1 was lower than last week: %2 % instead of %3 %.</source>
        <translation>Der Wert für %1 war niedriger als in der letzten Woche: %2 % statt %3 %.</translation>
    </message>
    <message>
        <source>Your stress in the last days was %1 % on average. Usually it is %2 %.</source>
        <translation>Dein Stress lag in den letzten Tagen im Schnitt bei %1 %. Sonst liegt er bei %2 %.</translation>
    </message>
    <message>
        <source>Your energy in the last days was %1 % on average. Usually it is %2 %.</source>
        <translation>Deine Energie lag in den letzten Tagen im Schnitt bei %1 %. Sonst liegt sie bei %2 %.</translation>
    </message>
    <message>
        <source>Your well-being in the last days was %1 % on average. Usually it is %2 %.</source>
        <translation>Dein Wohlbefinden lag in den letzten Tagen im Schnitt bei %1 %. Sonst liegt es bei %2 %.</translation>
    </message>
    <message numerus="yes">
        <source>You tracked your mood on %n day(s).</source>
        <translation>
            <numerusform>Du hast deine Stimmung an %n Tag festgehalten.</numerusform>
            <numerusform>Du hast deine Stimmung an %n Tagen festgehalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 good and %2 difficult day(s).</source>
        <translation>%1 gute und %2 schwierige Tag(e).</translation>
    </message>
    <message>
        <source>There are no mood entries in this week.</source>
        <translation>In dieser Woche gibt es keine Stimmungseinträge.</translation>
    </message>
    <message>
        <source>More &quot;%1&quot; than usual (%2 instead of %3 of 10).</source>
        <translation>Mehr „%1“ als sonst (%2 statt %3 von 10).</translation>
    </message>
    <message>
        <source>Less &quot;%1&quot; than usual (%2 instead of %3 of 10).</source>
        <translation>Weniger „%1“ als sonst (%2 statt %3 von 10).</translation>
    </message>
    <message>
        <source>You did %1 of %2 planned activities.</source>
        <translation>Du hast %1 von %2 geplanten Aktivitäten erledigt.</translation>
    </message>
    <message numerus="yes">
        <source>You ticked off %n routine step(s).</source>
        <translation>
            <numerusform>Du hast %n Routineschritt abgehakt.</numerusform>
            <numerusform>Du hast %n Routineschritte abgehakt.</numerusform>
        </translation>
    </message>
    <message>
        <source>There were more triggers than usual in the last days (%1 instead of %2 of 10).</source>
        <translation>In den letzten Tagen gab es mehr Auslöser als sonst (%1 statt %2 von 10).</translation>
    </message>
</context>
<context>
    <name>InsightsPageComponent</name>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Insights</source>
        <comment>tab</comment>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>MonthAverage</name>
    <message>
        <source>Average for this month</source>
        <translation>Durchschnitt dieses Monats</translation>
    </message>
    <message>
        <source>Emotion:</source>
        <translation>Gefühl:</translation>
    </message>
    <message>
        <source>Energy:</source>
        <translation>Energie:</translation>
    </message>
    <message>
        <source>Stress:</source>
        <translation>Stress:</translation>
    </message>
</context>
<context>
    <name>MorePageComponent</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Everyday life</source>
        <translation>Alltag</translation>
    </message>
    <message>
        <source>Routines and checklists</source>
        <translation>Routinen und Checklisten</translation>
    </message>
    <message>
        <source>Step by step, packing lists</source>
        <translation>Schritt für Schritt, Packlisten</translation>
    </message>
    <message>
        <source>Visual timer</source>
        <translation>Visueller Timer</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Every day in a color</source>
        <translation>Jeder Tag in einer Farbe</translation>
    </message>
    <message>
        <source>Week review</source>
        <translation>Wochenrückblick</translation>
    </message>
    <message>
        <source>Your week at a glance</source>
        <translation>Deine Woche auf einen Blick</translation>
    </message>
    <message>
        <source>Me and others</source>
        <translation>Ich und andere</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Über mich</translation>
    </message>
    <message>
        <source>For school, work or doctors</source>
        <translation>Für Schule, Arbeit oder Ärzte</translation>
    </message>
    <message>
        <source>Sensory profile</source>
        <translation>Sinnesprofil</translation>
    </message>
    <message>
        <source>How your senses work</source>
        <translation>Wie deine Sinne funktionieren</translation>
    </message>
    <message>
        <source>Share with trusted people</source>
        <translation>Mit Vertrauenspersonen teilen</translation>
    </message>
    <message>
        <source>Password protected file, without a server</source>
        <translation>Passwortgeschützte Datei, ohne Server</translation>
    </message>
    <message>
        <source>Knowledge and help</source>
        <translation>Wissen und Hilfe</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Overload, masking, spoons ... in plain language</source>
        <translation>Überlastung, Masking, Löffel ... in einfacher Sprache</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>What Tovelin can do</source>
        <translation>Was Tovelin kann</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Bericht (PDF)</translation>
    </message>
    <message>
        <source>For appointments with doctors or therapists</source>
        <translation>Für Termine bei Ärzten oder Therapeuten</translation>
    </message>
    <message>
        <source>Data for professionals</source>
        <translation>Daten für Fachleute</translation>
    </message>
    <message>
        <source>Protected file for the Tovelin Viewer</source>
        <translation>Geschützte Datei für den Tovelin Viewer</translation>
    </message>
    <message>
        <source>Export &amp; backup</source>
        <translation>Export &amp; Sicherung</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Ideas, problems, praise - by email</source>
        <translation>Ideen, Probleme, Lob - per E-Mail</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tovelin</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Running: %1 left</source>
        <translation>Läuft: noch %1</translation>
    </message>
    <message>
        <source>See how much time is left</source>
        <translation>Sieh, wie viel Zeit noch bleibt</translation>
    </message>
    <message>
        <source>Feedback on Tovelin %1</source>
        <translation>Feedback zu Tovelin %1</translation>
    </message>
    <message>
        <source>Hello,

my feedback on Tovelin:



---
Tovelin %1 on %2
(Please don&apos;t send any health data or entries.)</source>
        <translation>Hallo,

mein Feedback zu Tovelin:



---
Tovelin %1 auf %2
(Bitte schicke keine Gesundheitsdaten oder Einträge.)</translation>
    </message>
    <message>
        <source>No email app was found. Please write to: %1</source>
        <translation>Es wurde keine E-Mail-App gefunden. Bitte schreibe an: %1</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Areas</source>
        <translation>Bereiche</translation>
    </message>
</context>
<context>
    <name>ProfileLibrary</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
</context>
<context>
    <name>ProgressRow</name>
    <message>
        <source>%1 % done</source>
        <translation>%1 % erledigt</translation>
    </message>
</context>
<context>
    <name>QuestionDialog</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>QuickActionLibrary</name>
    <message>
        <source>How are you right now?</source>
        <translation>Wie geht es dir gerade?</translation>
    </message>
    <message>
        <source>I&apos;m overwhelmed</source>
        <translation>Mir ist alles zu viel</translation>
    </message>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
    </message>
    <message>
        <source>Breathing exercise</source>
        <translation>Atemübung</translation>
    </message>
    <message>
        <source>Visual timer</source>
        <translation>Visueller Timer</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
</context>
<context>
    <name>ReminderLibrary</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>How are you right now? Take a moment for yourself, if you like.</source>
        <translation>Wie geht es dir gerade? Nimm dir einen Moment für dich, wenn du magst.</translation>
    </message>
    <message>
        <source>The time is up.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>The time is up: %1</source>
        <translation>Die Zeit ist um: %1</translation>
    </message>
    <message>
        <source>Time for your routine &quot;%1&quot;.</source>
        <translation>Zeit für deine Routine „%1“.</translation>
    </message>
    <message numerus="yes">
        <source>In %n minute(s): %1</source>
        <translation>
            <numerusform>In %n Minute: %1</numerusform>
            <numerusform>In %n Minuten: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Jetzt: %1</translation>
    </message>
</context>
<context>
    <name>RemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ReportLibrary</name>
    <message>
        <source>Tovelin report</source>
        <translation>Tovelin-Bericht</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Created with Tovelin - self-recorded data, not a diagnosis</source>
        <translation>Erstellt mit Tovelin – selbst erfasste Daten, keine Diagnose</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Period: %1 to %2</source>
        <translation>Zeitraum: %1 bis %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>This report contains data that the person recorded themselves in the Tovelin app. It is meant as a basis for conversations and is not a medical or therapeutic assessment.</source>
        <translation>Dieser Bericht enthält Daten, die die Person selbst in der App Tovelin erfasst hat. Er ist als Grundlage für Gespräche gedacht und keine medizinische oder therapeutische Einschätzung.</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>There are no mood entries in this period.</source>
        <translation>In diesem Zeitraum gibt es keine Stimmungseinträge.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Mood entries</source>
        <translation>Stimmungseinträge</translation>
    </message>
    <message>
        <source>Trigger entries</source>
        <translation>Auslösereinträge</translation>
    </message>
    <message>
        <source>Average well-being</source>
        <translation>Durchschnittliches Wohlbefinden</translation>
    </message>
    <message>
        <source>Average energy</source>
        <translation>Durchschnittliche Energie</translation>
    </message>
    <message>
        <source>Average stress</source>
        <translation>Durchschnittlicher Stress</translation>
    </message>
    <message>
        <source>Well-being: 100 % = very good, 0 % = very bad.</source>
        <translation>Wohlbefinden: 100 % = sehr gut, 0 % = sehr schlecht.</translation>
    </message>
    <message>
        <source>Course per day</source>
        <translation>Verlauf pro Tag</translation>
    </message>
    <message>
        <source>Well-being</source>
        <translation>Wohlbefinden</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Triggers (average, 0 to 10)</source>
        <translation>Auslöser (Durchschnitt, 0 bis 10)</translation>
    </message>
    <message>
        <source>Additional scales</source>
        <translation>Weitere Skalen</translation>
    </message>
    <message numerus="yes">
        <source>%1: yes in %2 % of %n entries</source>
        <translation>
            <numerusform>%1: ja in %2 % von %n Eintrag</numerusform>
            <numerusform>%1: ja in %2 % von %n Einträgen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of 10 on average (%n entries)</source>
        <translation>
            <numerusform>%1: im Schnitt %2 von 10 (%n Eintrag)</numerusform>
            <numerusform>%1: im Schnitt %2 von 10 (%n Einträge)</numerusform>
        </translation>
    </message>
    <message>
        <source>Possible connections</source>
        <translation>Mögliche Zusammenhänge</translation>
    </message>
    <message>
        <source>There is not enough data yet to compare days with each other.</source>
        <translation>Es gibt noch nicht genug Daten, um Tage miteinander zu vergleichen.</translation>
    </message>
    <message>
        <source>Days with high values (6 to 10) are compared with days with low values (0 to 3). Bold: clear difference of at least %1 percentage points that is unlikely to be chance. A connection does not prove a cause.</source>
        <translation>Tage mit hohen Werten (6 bis 10) werden mit Tagen mit niedrigen Werten (0 bis 3) verglichen. Fett: deutlicher Unterschied von mindestens %1 Prozentpunkten, der wahrscheinlich kein Zufall ist. Ein Zusammenhang beweist keine Ursache.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>There are no notes in this period.</source>
        <translation>In diesem Zeitraum gibt es keine Notizen.</translation>
    </message>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Created with Tovelin</source>
        <translation>Erstellt mit Tovelin</translation>
    </message>
</context>
<context>
    <name>RoundToolButton</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>SmileyRow</name>
    <message>
        <source>How do you feel?</source>
        <translation>Wie fühlst du dich?</translation>
    </message>
</context>
<context>
    <name>TimerEndDialog</name>
    <message>
        <source>The time is up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Your timer has finished.</source>
        <translation>Dein Timer ist abgelaufen.</translation>
    </message>
    <message>
        <source>5 more minutes</source>
        <translation>5 Minuten mehr</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TimerPageComponent</name>
    <message>
        <source>Visual timer</source>
        <translation>Visueller Timer</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 Std.</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Timer not running</source>
        <translation>Timer läuft nicht</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>The time is up: %1</source>
        <translation>Die Zeit ist um: %1</translation>
    </message>
    <message>
        <source>The time is up.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>+1 min</source>
        <translation>+1 Min.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>What is the time for?</source>
        <translation>Wofür ist die Zeit?</translation>
    </message>
    <message>
        <source>E.g. break, getting ready, homework</source>
        <translation>Z. B. Pause, fertig machen, Hausaufgaben</translation>
    </message>
    <message>
        <source>Show the remaining time as numbers</source>
        <translation>Die verbleibende Zeit auch als Zahlen zeigen</translation>
    </message>
    <message>
        <source>The colored area gets smaller until the time is up. Tovelin shows a message when the time is up.</source>
        <translation>Die farbige Fläche wird kleiner, bis die Zeit um ist. Tovelin zeigt eine Nachricht, wenn die Zeit um ist.</translation>
    </message>
    <message>
        <source>The colored area gets smaller until the time is up. You also get a message when the app is closed.</source>
        <translation>Die farbige Fläche wird kleiner, bis die Zeit um ist. Du bekommst auch eine Nachricht, wenn die App geschlossen ist.</translation>
    </message>
</context>
</TS>
