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
    <name>CalendarPopup</name>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>CardsSettingsPageComponent</name>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
    </message>
    <message>
        <source>New card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Edit card</source>
        <translation>Karte bearbeiten</translation>
    </message>
    <message>
        <source>Write down sentences you often need when speaking is hard. A symbol helps to find a card quickly.</source>
        <translation>Schreib Sätze auf, die du oft brauchst, wenn Sprechen schwerfällt. Ein Symbol hilft, eine Karte schnell zu finden.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Edit card: %1</source>
        <translation>Karte bearbeiten: %1</translation>
    </message>
    <message>
        <source>Add card</source>
        <translation>Karte hinzufügen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Do you really want to remove this card?</source>
        <translation>Möchtest du diese Karte wirklich entfernen?</translation>
    </message>
    <message>
        <source>Please enter something.</source>
        <translation>Bitte gib etwas ein.</translation>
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
    <name>CommandLine</name>
    <message>
        <source>Tovelin: check in on mood, energy and stress, and find help in an overload.</source>
        <translation>Tovelin: Stimmung, Energie und Stress festhalten und Hilfe bei Überlastung finden.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Opens a quick action: checkin, overload, cards, breathe, timer, plan or show.</source>
        <translation>Öffnet eine Schnellaktion: checkin, overload, cards, breathe, timer, plan oder show.</translation>
    </message>
    <message>
        <source>action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Starts without showing the window.</source>
        <translation>Startet, ohne das Fenster zu zeigen.</translation>
    </message>
    <message>
        <source>A tovelin: link, such as tovelin://checkin/2.</source>
        <translation>Ein tovelin:-Link, zum Beispiel tovelin://checkin/2.</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>%1: %2
Mit „%1 --help“ siehst du die Optionen.
</translation>
    </message>
    <message>
        <source>Shows a data file made for professionals, read-only.</source>
        <translation>Zeigt eine Datendatei für Fachleute an, nur zum Lesen.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>CommunicationCardsPageComponent</name>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
    </message>
    <message>
        <source>Tap a card to show it in large letters.</source>
        <translation>Tippe auf eine Karte, um sie in großer Schrift zu zeigen.</translation>
    </message>
    <message>
        <source>Edit cards</source>
        <translation>Karten bearbeiten</translation>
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
    <message>
        <source>The backup holds a value that Tovelin does not accept in %1 of table %2.</source>
        <translation>Die Sicherung enthält in %1 der Tabelle %2 einen Wert, den Tovelin nicht annimmt.</translation>
    </message>
    <message>
        <source>The backup is incomplete: the table %1 is missing.</source>
        <translation>Die Sicherung ist unvollständig: Die Tabelle %1 fehlt.</translation>
    </message>
    <message>
        <source>The backup holds the same entry twice in table %1.</source>
        <translation>Die Sicherung enthält in der Tabelle %1 denselben Eintrag zweimal.</translation>
    </message>
</context>
<context>
    <name>DateTimeComponent</name>
    <message>
        <source>When?</source>
        <translation>Wann?</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>Vor 1 Stunde</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>One day back</source>
        <translation>Einen Tag zurück</translation>
    </message>
    <message>
        <source>Day: %1</source>
        <translation>Tag: %1</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>One day forward</source>
        <translation>Einen Tag vor</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
</context>
<context>
    <name>DefaultTriggerPageComponent</name>
    <message>
        <source>Edit default trigger</source>
        <translation>Standard-Auslöser bearbeiten</translation>
    </message>
    <message>
        <source>Could not save trigger.</source>
        <translation>Der Auslöser konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not remove trigger.</source>
        <translation>Der Auslöser konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Trigger name</source>
        <translation>Name des Auslösers</translation>
    </message>
    <message>
        <source>Remove trigger</source>
        <translation>Auslöser entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove this trigger?</source>
        <translation>Möchtest du diesen Auslöser wirklich entfernen?</translation>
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
    <name>DisplaySettingsPageComponent</name>
    <message>
        <source>&quot;I&apos;m overwhelmed&quot; button</source>
        <translation>Knopf „Mir ist alles zu viel“</translation>
    </message>
    <message>
        <source>Quick check-in</source>
        <translation>Schnelles Einchecken</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Routinen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Like the system</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Soft (low stimulus)</source>
        <translation>Sanft (reizarm)</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Very large</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>Huge</source>
        <translation>Riesig</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Font for dyslexia (OpenDyslexic)</source>
        <translation>Schrift für Legasthenie (OpenDyslexic)</translation>
    </message>
    <message>
        <source>More space between letters and words, no italics</source>
        <translation>Mehr Abstand zwischen Buchstaben und Wörtern, keine Kursivschrift</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>How are you today? You can track your mood, your energy and your stress with just a few taps.</source>
        <translation>Wie geht es dir heute? Mit wenigen Tippern kannst du deine Stimmung, deine Energie und deinen Stress festhalten.</translation>
    </message>
    <message>
        <source>Calm</source>
        <translation>Ruhe</translation>
    </message>
    <message>
        <source>Reduce motion (no animations)</source>
        <translation>Bewegung verringern (keine Animationen)</translation>
    </message>
    <message>
        <source>Show background images</source>
        <translation>Hintergrundbilder zeigen</translation>
    </message>
    <message>
        <source>Show text instead of smileys in emotions</source>
        <translation>Bei Gefühlen Text statt Smileys zeigen</translation>
    </message>
    <message>
        <source>Start page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Show only what you need. Less on the screen can mean less stress.</source>
        <translation>Zeige nur, was du brauchst. Weniger auf dem Bildschirm kann weniger Stress bedeuten.</translation>
    </message>
    <message>
        <source>Notice when the last days were harder than usual</source>
        <translation>Hinweis, wenn die letzten Tage schwerer waren als sonst</translation>
    </message>
    <message>
        <source>Colors, text and motion apply to all profiles on this device. Background images and smileys are saved per profile.</source>
        <translation>Farben, Text und Bewegung gelten für alle Profile auf diesem Gerät. Hintergrundbilder und Smileys werden pro Profil gespeichert.</translation>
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
    <message>
        <source>+%1 (recharges)</source>
        <translation>+%1 (lädt auf)</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n Einheit</numerusform>
            <numerusform>%n Einheiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte gib einen Namen ein.</translation>
    </message>
    <message>
        <source>The energy units must be a whole number from %1 to %2.</source>
        <translation>Die Energieeinheiten müssen eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>The time must be hours and minutes, like 09:30.</source>
        <translation>Die Uhrzeit braucht Stunden und Minuten, zum Beispiel 09:30.</translation>
    </message>
    <message>
        <source>The duration must be a number of minutes, at most 24 hours.</source>
        <translation>Die Dauer muss eine Zahl von Minuten sein, höchstens 24 Stunden.</translation>
    </message>
    <message>
        <source>The activity could not be saved.</source>
        <translation>Die Aktivität konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Recovery break</source>
        <translation>Erholungspause</translation>
    </message>
    <message>
        <source>New activity</source>
        <translation>Neue Aktivität</translation>
    </message>
    <message>
        <source>Edit activity</source>
        <translation>Aktivität bearbeiten</translation>
    </message>
    <message>
        <source>Planned activities</source>
        <translation>Geplante Aktivitäten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Other ...</source>
        <translation>Andere ...</translation>
    </message>
    <message>
        <source>Other activity</source>
        <translation>Andere Aktivität</translation>
    </message>
    <message>
        <source>Numbers are energy units. Negative numbers (e.g. rest) give energy back. Activities with a time appear in order and Tovelin can remind you shortly before. You can change the daily budget, the suggestions and the reminder in the settings.</source>
        <translation>Die Zahlen sind Energieeinheiten. Negative Zahlen (z. B. Ruhe) geben Energie zurück. Aktivitäten mit Uhrzeit erscheinen der Reihe nach, und Tovelin kann dich kurz vorher erinnern. Das Tagesbudget, die Vorschläge und die Erinnerung kannst du in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Energy plan settings</source>
        <translation>Einstellungen zum Energieplan</translation>
    </message>
    <message>
        <source>Move to the next day</source>
        <translation>Auf den nächsten Tag verschieben</translation>
    </message>
    <message>
        <source>Start visual timer</source>
        <translation>Visuellen Timer starten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>What do you want to do?</source>
        <translation>Was möchtest du tun?</translation>
    </message>
    <message>
        <source>Energy units (negative: recharges)</source>
        <translation>Energieeinheiten (negativ: lädt auf)</translation>
    </message>
    <message>
        <source>Do you really want to remove this activity?</source>
        <translation>Möchtest du diese Aktivität wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>EnergySettingsPageComponent</name>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Bitte gib eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>New suggestion</source>
        <translation>Neuer Vorschlag</translation>
    </message>
    <message>
        <source>Edit suggestion</source>
        <translation>Vorschlag bearbeiten</translation>
    </message>
    <message>
        <source>Energy budget per day</source>
        <translation>Energiebudget pro Tag</translation>
    </message>
    <message>
        <source>How many energy units do you have on a good day? Many people start with 10 to 12 and adjust it over time.</source>
        <translation>Wie viele Energieeinheiten hast du an einem guten Tag? Viele fangen mit 10 bis 12 an und passen das mit der Zeit an.</translation>
    </message>
    <message>
        <source>Your budget stays at %1.</source>
        <translation>Dein Budget bleibt bei %1.</translation>
    </message>
    <message>
        <source>Adapt the budget to the energy I tracked today</source>
        <translation>Das Budget an die Energie anpassen, die ich heute eingetragen habe</translation>
    </message>
    <message>
        <source>Before planned activities</source>
        <translation>Vor geplanten Aktivitäten</translation>
    </message>
    <message>
        <source>Changes are easier when you know in advance. Tovelin can remind you shortly before activities with a fixed time.</source>
        <translation>Wechsel fallen leichter, wenn du vorher Bescheid weißt. Tovelin kann dich kurz vor Aktivitäten mit fester Uhrzeit erinnern.</translation>
    </message>
    <message>
        <source>No reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message>
        <source>At the start</source>
        <translation>Zu Beginn</translation>
    </message>
    <message>
        <source>5 minutes before</source>
        <translation>5 Minuten vorher</translation>
    </message>
    <message>
        <source>10 minutes before</source>
        <translation>10 Minuten vorher</translation>
    </message>
    <message>
        <source>15 minutes before</source>
        <translation>15 Minuten vorher</translation>
    </message>
    <message>
        <source>30 minutes before</source>
        <translation>30 Minuten vorher</translation>
    </message>
    <message>
        <source>1 hour before</source>
        <translation>1 Stunde vorher</translation>
    </message>
    <message>
        <source>Time to recover</source>
        <translation>Zeit zum Erholen</translation>
    </message>
    <message>
        <source>Suggest a break after demanding activities</source>
        <translation>Nach anstrengenden Aktivitäten eine Pause vorschlagen</translation>
    </message>
    <message>
        <source>Demanding from</source>
        <translation>Anstrengend ab</translation>
    </message>
    <message numerus="yes">
        <source>%n unit(s)</source>
        <translation>
            <numerusform>%n Einheit</numerusform>
            <numerusform>%n Einheiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Length of the break</source>
        <translation>Länge der Pause</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>These activities can be added to a day with one tap.</source>
        <translation>Diese Aktivitäten kannst du mit einem Tippen zu einem Tag hinzufügen.</translation>
    </message>
    <message>
        <source>Add suggestion</source>
        <translation>Vorschlag hinzufügen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Energy units (negative: recharges)</source>
        <translation>Energieeinheiten (negativ: lädt auf)</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte gib einen Namen ein.</translation>
    </message>
    <message>
        <source>This name already exists.</source>
        <translation>Diesen Namen gibt es schon.</translation>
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
    <name>LockScreen</name>
    <message>
        <source>Use Face ID / Touch ID</source>
        <translation>Face ID / Touch ID verwenden</translation>
    </message>
    <message>
        <source>Use fingerprint or face</source>
        <translation>Fingerabdruck oder Gesicht verwenden</translation>
    </message>
    <message>
        <source>Too many attempts. Please wait 30 seconds.</source>
        <translation>Zu viele Versuche. Bitte warte 30 Sekunden.</translation>
    </message>
    <message>
        <source>The stored PIN is damaged and cannot be checked. Emergency help stays available.</source>
        <translation>Die gespeicherte PIN ist beschädigt und kann nicht geprüft werden. Die Notfallhilfe bleibt erreichbar.</translation>
    </message>
    <message>
        <source>Wrong PIN. Please try again.</source>
        <translation>Falsche PIN. Bitte versuch es noch einmal.</translation>
    </message>
    <message>
        <source>Unlock Tovelin</source>
        <translation>Tovelin entsperren</translation>
    </message>
    <message>
        <source>The app is still locked</source>
        <translation>Die App ist noch gesperrt</translation>
    </message>
    <message>
        <source>Tovelin is locked</source>
        <translation>Tovelin ist gesperrt</translation>
    </message>
    <message>
        <source>Without PIN</source>
        <translation>Ohne PIN</translation>
    </message>
    <message>
        <source>I&apos;m overwhelmed</source>
        <translation>Mir ist alles zu viel</translation>
    </message>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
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
    <name>MessageForOthersPageComponent</name>
    <message>
        <source>I am overwhelmed right now and can&apos;t talk well. Please give me some quiet and time. I will get back to you.</source>
        <translation>Ich bin gerade überlastet und kann nicht gut sprechen. Bitte gib mir etwas Ruhe und Zeit. Ich melde mich wieder bei dir.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
    </message>
    <message>
        <source>Stop reading aloud</source>
        <translation>Vorlesen beenden</translation>
    </message>
    <message>
        <source>Read the message aloud</source>
        <translation>Die Nachricht vorlesen</translation>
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
    <name>MoodListElementComponent</name>
    <message>
        <source>Emotion</source>
        <translation>Gefühl</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress</source>
        <translation>Stress</translation>
    </message>
</context>
<context>
    <name>MoodOverviewPageComponent</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>MoodPageComponent</name>
    <message>
        <source>Mood</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Could not save mood data.</source>
        <translation>Die Stimmung konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not remove mood data.</source>
        <translation>Die Stimmung konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>How do you feel today?</source>
        <translation>Wie geht es dir heute?</translation>
    </message>
    <message>
        <source>Energy level</source>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Stress level</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Remove mood</source>
        <translation>Stimmung entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove this mood?</source>
        <translation>Möchtest du diese Stimmung wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>MoodsPageComponent</name>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>Add new mood</source>
        <translation>Neue Stimmung eintragen</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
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
    <name>OverloadPageComponent</name>
    <message>
        <source>Breathe</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Breathe in</source>
        <translation>Einatmen</translation>
    </message>
    <message>
        <source>Breathe out</source>
        <translation>Ausatmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>You are allowed to take a break. Nothing has to happen right now.</source>
        <translation>Du darfst eine Pause machen. Gerade muss nichts passieren.</translation>
    </message>
    <message>
        <source>Stop breathing exercise</source>
        <translation>Atemübung beenden</translation>
    </message>
    <message>
        <source>Start breathing exercise</source>
        <translation>Atemübung starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Breathe in for %1 seconds, breathe out for %2 seconds. Breathing out longer can calm you down.</source>
        <translation>Atme %1 Sekunden ein und %2 Sekunden aus. Längeres Ausatmen kann dich beruhigen.</translation>
    </message>
    <message>
        <source>What helps me</source>
        <translation>Was mir hilft</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit what helps me</source>
        <translation>Bearbeiten, was mir hilft</translation>
    </message>
    <message>
        <source>You have not entered anything yet.</source>
        <translation>Du hast noch nichts eingetragen.</translation>
    </message>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
    </message>
</context>
<context>
    <name>OverloadSettingsPageComponent</name>
    <message>
        <source>Overload card</source>
        <translation>Überlastungskarte</translation>
    </message>
    <message>
        <source>What helps you?</source>
        <translation>Was hilft dir?</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>What helps me</source>
        <translation>Was mir hilft</translation>
    </message>
    <message>
        <source>Write down what helps you when everything gets too much. In difficult moments it is often hard to think of it yourself.</source>
        <translation>Schreib auf, was dir hilft, wenn alles zu viel wird. In schwierigen Momenten fällt es einem oft selbst schwer, daran zu denken.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add what helps you</source>
        <translation>Hinzufügen, was dir hilft</translation>
    </message>
    <message>
        <source>Message for others</source>
        <translation>Nachricht für andere</translation>
    </message>
    <message>
        <source>Messages for other people are now communication cards. You can have several of them, with symbols.</source>
        <translation>Nachrichten für andere Menschen sind jetzt Kommunikationskarten. Du kannst mehrere davon haben, mit Symbolen.</translation>
    </message>
    <message>
        <source>Edit communication cards</source>
        <translation>Kommunikationskarten bearbeiten</translation>
    </message>
    <message>
        <source>Please enter something.</source>
        <translation>Bitte gib etwas ein.</translation>
    </message>
</context>
<context>
    <name>PageComponent</name>
    <message>
        <source>Page position</source>
        <translation>Position auf der Seite</translation>
    </message>
</context>
<context>
    <name>PinPad</name>
    <message>
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message numerus="yes">
        <source>%n digit(s) entered</source>
        <translation>
            <numerusform>%n Ziffer eingegeben</numerusform>
            <numerusform>%n Ziffern eingegeben</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>PlanActivityRow</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>Done: %1</source>
        <translation>Erledigt: %1</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
    </message>
</context>
<context>
    <name>PlanBudgetCard</name>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2 energy units planned</source>
        <translation>%1 von %2 Energieeinheiten geplant</translation>
    </message>
    <message>
        <source>Tasks: %1, recharged: %2, already done: %3</source>
        <translation>Aufgaben: %1, aufgeladen: %2, schon erledigt: %3</translation>
    </message>
    <message>
        <source>Your energy today is %1 %. That is why about %2 of your usual %3 units are realistic today.</source>
        <translation>Deine Energie heute ist %1 %. Deshalb sind heute etwa %2 deiner üblichen %3 Einheiten realistisch.</translation>
    </message>
    <message>
        <source>Your day is fuller than your energy. Maybe you can move something to another day or plan a break.</source>
        <translation>Dein Tag ist voller, als deine Energie reicht. Vielleicht kannst du etwas auf einen anderen Tag verschieben oder eine Pause einplanen.</translation>
    </message>
    <message>
        <source>Your daily budget is 0 units, so everything you plan is more than it. You can change the budget in the settings.</source>
        <translation>Dein Tagesbudget ist 0 Einheiten, daher ist alles, was du planst, mehr als das. Du kannst das Budget in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Change the budget</source>
        <translation>Budget ändern</translation>
    </message>
    <message>
        <source>Nothing planned yet. Add what you want to do. Rest and breaks can recharge energy.</source>
        <translation>Noch nichts geplant. Füge hinzu, was du vorhast. Ruhe und Pausen können Energie zurückgeben.</translation>
    </message>
</context>
<context>
    <name>PlanDayNavigation</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>Zurück zu heute</translation>
    </message>
</context>
<context>
    <name>PlanFullDayDialog</name>
    <message>
        <source>Your day is getting full</source>
        <translation>Dein Tag wird voll</translation>
    </message>
    <message>
        <source>With &quot;%1&quot; you have planned more than your energy for this day (%2 of %3). Maybe you can move something or plan a break.</source>
        <translation>Mit „%1“ hast du mehr geplant, als deine Energie für diesen Tag hergibt (%2 von %3). Vielleicht kannst du etwas verschieben oder eine Pause einplanen.</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>So lassen</translation>
    </message>
    <message>
        <source>Move to the next day</source>
        <translation>Auf den nächsten Tag verschieben</translation>
    </message>
</context>
<context>
    <name>PlanNowNextCard</name>
    <message>
        <source> (until %1)</source>
        <translation> (bis %1)</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Als Nächstes</translation>
    </message>
</context>
<context>
    <name>PlanRecoveryCard</name>
    <message>
        <source>Plan time to recover?</source>
        <translation>Zeit zum Erholen einplanen?</translation>
    </message>
    <message>
        <source>After &quot;%1&quot; a break at %2</source>
        <translation>Nach „%1“ eine Pause um %2</translation>
    </message>
    <message>
        <source>A break for &quot;%1&quot;</source>
        <translation>Eine Pause für „%1“</translation>
    </message>
    <message>
        <source>Plan break</source>
        <translation>Pause planen</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Nicht nötig</translation>
    </message>
    <message>
        <source>Demanding activities often need time to recover afterwards, even if they went well.</source>
        <translation>Anstrengende Aktivitäten brauchen danach oft Zeit zur Erholung, auch wenn sie gut gelaufen sind.</translation>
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
    <name>ProfilesPageComponent</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>Profil bearbeiten</translation>
    </message>
    <message>
        <source>Each profile has its own entries and settings. This is useful, for example, if you track for several children. Tap a profile to switch to it.</source>
        <translation>Jedes Profil hat eigene Einträge und Einstellungen. Das hilft zum Beispiel, wenn du für mehrere Kinder festhältst. Tippe auf ein Profil, um dorthin zu wechseln.</translation>
    </message>
    <message>
        <source>%1 (current)</source>
        <translation>%1 (aktuell)</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>The current profile can not be removed. Switch to another profile first. Removing a profile deletes all of its data permanently, so create a backup before if you want to keep it.</source>
        <translation>Das aktuelle Profil kann nicht entfernt werden. Wechsle zuerst zu einem anderen Profil. Beim Entfernen eines Profils werden alle seine Daten endgültig gelöscht; erstelle vorher eine Sicherung, wenn du sie behalten möchtest.</translation>
    </message>
    <message>
        <source>Switch to this profile</source>
        <translation>Zu diesem Profil wechseln</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Switch to &quot;%1&quot;?</source>
        <translation>Zu „%1“ wechseln?</translation>
    </message>
    <message>
        <source>Name of the profile</source>
        <translation>Name des Profils</translation>
    </message>
    <message>
        <source>Do you really want to remove this profile? All of its data will be deleted permanently.</source>
        <translation>Möchtest du dieses Profil wirklich entfernen? Alle seine Daten werden endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte gib einen Namen ein.</translation>
    </message>
    <message>
        <source>This name already exists.</source>
        <translation>Diesen Namen gibt es schon.</translation>
    </message>
    <message>
        <source>That did not work. Please try again.</source>
        <translation>Das hat nicht geklappt. Bitte versuche es noch einmal.</translation>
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
    <name>RemindersSettingsPageComponent</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>A gentle reminder can help you to remember checking in with yourself. There are no streaks and no pressure. You can turn it off at any time.</source>
        <translation>Eine sanfte Erinnerung kann dir helfen, bei dir selbst nachzuspüren. Es gibt keine Serien und keinen Druck. Du kannst sie jederzeit ausschalten.</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnere mich</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Hour of reminder %1</source>
        <translation>Stunde der Erinnerung %1</translation>
    </message>
    <message>
        <source>Minute of reminder %1</source>
        <translation>Minute der Erinnerung %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove reminder %1</source>
        <translation>Erinnerung %1 entfernen</translation>
    </message>
    <message>
        <source>Add another time</source>
        <translation>Weitere Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>The reminders are shown by your system, even when Tovelin is closed. If nothing appears, please allow notifications for Tovelin in the system settings.</source>
        <translation>Die Erinnerungen zeigt dein System, auch wenn Tovelin geschlossen ist. Wenn nichts erscheint, erlaube bitte Benachrichtigungen für Tovelin in den Systemeinstellungen.</translation>
    </message>
    <message>
        <source>On this system, reminders are shown via the tray icon while Tovelin is running (it may be in the background).</source>
        <translation>Auf diesem System erscheinen Erinnerungen über das Symbol im Infobereich, solange Tovelin läuft (auch im Hintergrund).</translation>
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
    <name>SaveFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScaleInput</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
</context>
<context>
    <name>SecuritySettingsPageComponent</name>
    <message>
        <source>App lock</source>
        <translation>App-Sperre</translation>
    </message>
    <message>
        <source>The PINs were different. Please start again.</source>
        <translation>Die PINs waren unterschiedlich. Bitte fang noch einmal an.</translation>
    </message>
    <message>
        <source>The app lock protects your entries from curious looks, e.g. when someone else uses your device. Your data always stays on your device.</source>
        <translation>Die App-Sperre schützt deine Einträge vor neugierigen Blicken, z. B. wenn jemand anderes dein Gerät benutzt. Deine Daten bleiben immer auf deinem Gerät.</translation>
    </message>
    <message>
        <source>Lock with PIN</source>
        <translation>Mit PIN sperren</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message>
        <source>Unlock with Face ID / Touch ID</source>
        <translation>Mit Face ID / Touch ID entsperren</translation>
    </message>
    <message>
        <source>Unlock with fingerprint or face</source>
        <translation>Mit Fingerabdruck oder Gesicht entsperren</translation>
    </message>
    <message>
        <source>Biometric unlock is not available on this device.</source>
        <translation>Entsperren mit Fingerabdruck oder Gesicht ist auf diesem Gerät nicht verfügbar.</translation>
    </message>
    <message>
        <source>Lock again</source>
        <translation>Erneut sperren</translation>
    </message>
    <message>
        <source>Immediately when leaving the app</source>
        <translation>Sofort beim Verlassen der App</translation>
    </message>
    <message>
        <source>After 1 minute</source>
        <translation>Nach 1 Minute</translation>
    </message>
    <message>
        <source>After 5 minutes</source>
        <translation>Nach 5 Minuten</translation>
    </message>
    <message>
        <source>After 15 minutes</source>
        <translation>Nach 15 Minuten</translation>
    </message>
    <message>
        <source>Emergency help without PIN</source>
        <translation>Notfallhilfe ohne PIN</translation>
    </message>
    <message>
        <source>&quot;I&apos;m overwhelmed&quot; and the communication cards can be opened on the lock screen without the PIN, because entering a PIN can be impossible in a crisis. Anyone holding your device can then see your cards and what helps you, but nothing else.</source>
        <translation>„Mir ist alles zu viel“ und die Kommunikationskarten lassen sich auf dem Sperrbildschirm ohne PIN öffnen, weil es in einer Krise unmöglich sein kann, eine PIN einzugeben. Wer dein Gerät in der Hand hat, kann dann deine Karten sehen und was dir hilft, aber sonst nichts.</translation>
    </message>
    <message>
        <source>Important: there is no way to reset a forgotten PIN without deleting the app data. Please create a backup from time to time (menu: Export &amp; backup).</source>
        <translation>Wichtig: Eine vergessene PIN lässt sich nur zurücksetzen, indem die App-Daten gelöscht werden. Bitte erstelle ab und zu eine Sicherung (Menü: Export &amp; Sicherung).</translation>
    </message>
    <message>
        <source>Choose a PIN (4 to 8 digits)</source>
        <translation>Wähle eine PIN (4 bis 8 Ziffern)</translation>
    </message>
    <message>
        <source>Please enter the PIN again</source>
        <translation>Bitte gib die PIN noch einmal ein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsPageComponent</name>
    <message>
        <source>Display &amp; accessibility</source>
        <translation>Anzeige &amp; Barrierefreiheit</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>App lock</source>
        <translation>App-Sperre</translation>
    </message>
    <message>
        <source>Moods, scales &amp; triggers</source>
        <translation>Stimmungen, Skalen &amp; Auslöser</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Overload card</source>
        <translation>Überlastungskarte</translation>
    </message>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Routinen</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Welcome page</source>
        <translation>Willkommensseite</translation>
    </message>
    <message>
        <source>Show on startup</source>
        <translation>Beim Start zeigen</translation>
    </message>
    <message>
        <source>Show welcome page</source>
        <translation>Willkommensseite zeigen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tovelin cannot start: the lock file %1 in the data folder cannot be used (%2). Without it a second start could change the same data at the same time.</source>
        <translation>Tovelin kann nicht starten: Die Sperrdatei %1 im Datenordner lässt sich nicht verwenden (%2). Ohne sie könnte ein zweiter Start dieselben Daten gleichzeitig ändern.</translation>
    </message>
</context>
<context>
    <name>SmileyComboBox</name>
    <message>
        <source>How do you feel today?</source>
        <translation>Wie geht es dir heute?</translation>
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
<context>
    <name>TrackingSettingsPageComponent</name>
    <message>
        <source>Scale from 0 to 10</source>
        <translation>Skala von 0 bis 10</translation>
    </message>
    <message>
        <source>Yes / no</source>
        <translation>Ja / nein</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>New scale</source>
        <translation>Neue Skala</translation>
    </message>
    <message>
        <source>Edit scale</source>
        <translation>Skala bearbeiten</translation>
    </message>
    <message>
        <source>Edit default trigger</source>
        <translation>Standard-Auslöser bearbeiten</translation>
    </message>
    <message>
        <source>Additional scales for moods</source>
        <translation>Zusätzliche Skalen für Stimmungen</translation>
    </message>
    <message>
        <source>Besides emotion, energy and stress you can track more things, e.g. how well you slept. Only switched on scales are shown when you add a mood.</source>
        <translation>Neben Gefühl, Energie und Stress kannst du weitere Dinge festhalten, z. B. wie gut du geschlafen hast. Beim Eintragen einer Stimmung erscheinen nur eingeschaltete Skalen.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Add scale</source>
        <translation>Skala hinzufügen</translation>
    </message>
    <message>
        <source>Trigger statistics back days</source>
        <translation>Tage für die Auslöser-Statistik</translation>
    </message>
    <message>
        <source>Default triggers</source>
        <translation>Standard-Auslöser</translation>
    </message>
    <message>
        <source>New trigger</source>
        <translation>Neuer Auslöser</translation>
    </message>
    <message>
        <source>Add trigger</source>
        <translation>Auslöser hinzufügen</translation>
    </message>
    <message>
        <source>Name of the scale</source>
        <translation>Name der Skala</translation>
    </message>
    <message>
        <source>Do you really want to remove this scale? Its values in all moods will be deleted, too.</source>
        <translation>Möchtest du diese Skala wirklich entfernen? Ihre Werte werden auch in allen Stimmungen gelöscht.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte gib einen Namen ein.</translation>
    </message>
    <message>
        <source>This name already exists.</source>
        <translation>Diesen Namen gibt es schon.</translation>
    </message>
</context>
<context>
    <name>TriggerOverviewPageComponent</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Could not load trigger</source>
        <translation>Der Auslöser konnte nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>TriggerPageComponent</name>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Could not load trigger</source>
        <translation>Der Auslöser konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Could not save trigger</source>
        <translation>Der Auslöser konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Could not remove trigger data.</source>
        <translation>Der Auslöser-Eintrag konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>What happened? (optional)</source>
        <translation>Was ist passiert? (optional)</translation>
    </message>
    <message>
        <source>Remove trigger</source>
        <translation>Auslöser entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove this trigger?</source>
        <translation>Möchtest du diesen Auslöser wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>TriggersPageComponent</name>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Add new trigger</source>
        <translation>Neuen Auslöser eintragen</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
</context>
<context>
    <name>ViewerAboutMePage</name>
    <message>
        <source>About me</source>
        <translation>Über mich</translation>
    </message>
</context>
<context>
    <name>ViewerLibrary</name>
    <message>
        <source>This is not a Tovelin data file.</source>
        <translation>Das ist keine Tovelin-Datendatei.</translation>
    </message>
    <message>
        <source>This file was made by a newer version of Tovelin. Please update Tovelin first.</source>
        <translation>Diese Datei wurde mit einer neueren Version von Tovelin erstellt. Bitte aktualisiere Tovelin zuerst.</translation>
    </message>
    <message>
        <source>The password is not correct, or the file was changed.</source>
        <translation>Das Passwort stimmt nicht, oder die Datei wurde verändert.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be shown.</source>
        <translation>Die Datei ist beschädigt und kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ViewerMoodsPage</name>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>No check-ins</source>
        <translation>Keine Check-ins</translation>
    </message>
    <message>
        <source>Mostly %1, energy %2, stress %3</source>
        <translation>Meist %1, Energie %2, Stress %3</translation>
    </message>
    <message>
        <source>%1: %2, energy %3, stress %4</source>
        <translation>%1: %2, Energie %3, Stress %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1: %2 of 10</source>
        <translation>%1: %2 von 10</translation>
    </message>
    <message numerus="yes">
        <source>%n check-ins in the period</source>
        <translation>
            <numerusform>%n Check-in im Zeitraum</numerusform>
            <numerusform>%n Check-ins im Zeitraum</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewerOverviewPage</name>
    <message>
        <source>Shared entries</source>
        <translation>Geteilte Einträge</translation>
    </message>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Routines and checklists</source>
        <translation>Routinen und Checklisten</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Über mich</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Vom %1 bis %2</translation>
    </message>
    <message>
        <source>Created on %1 with Tovelin %2</source>
        <translation>Erstellt am %1 mit Tovelin %2</translation>
    </message>
    <message>
        <source>Part of the file could not be read; what is shown here is what could.</source>
        <translation>Ein Teil der Datei konnte nicht gelesen werden; hier steht, was lesbar war.</translation>
    </message>
    <message>
        <source>In this file</source>
        <translation>In dieser Datei</translation>
    </message>
    <message>
        <source>The file holds no entries.</source>
        <translation>Die Datei enthält keine Einträge.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Only you can see this. Tovelin shows the file and changes nothing.</source>
        <translation>Nur du siehst das. Tovelin zeigt die Datei an und ändert nichts.</translation>
    </message>
</context>
<context>
    <name>ViewerPasswordPage</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be shown.</source>
        <translation>Die Datei ist beschädigt und kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>This file holds entries that someone shared with you. Enter the password they told you.</source>
        <translation>Diese Datei enthält Einträge, die jemand mit dir teilt. Gib das Passwort ein, das dir genannt wurde.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>ViewerPlanPage</name>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message numerus="yes">
        <source> (%n min)</source>
        <translation>
            <numerusform> (%n Min.)</numerusform>
            <numerusform> (%n Min.)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2%3: %4 energy</source>
        <translation>%1%2%3: %4 Energie</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>Daily energy budget: %1</source>
        <translation>Tägliches Energiebudget: %1</translation>
    </message>
    <message>
        <source>No daily energy budget was given.</source>
        <translation>Es wurde kein tägliches Energiebudget angegeben.</translation>
    </message>
    <message>
        <source>No activities in the period.</source>
        <translation>Keine Aktivitäten im Zeitraum.</translation>
    </message>
    <message>
        <source>Planned %1 of %2</source>
        <translation>Geplant: %1 von %2</translation>
    </message>
    <message>
        <source>Planned %1</source>
        <translation>Geplant: %1</translation>
    </message>
</context>
<context>
    <name>ViewerRoutinesPage</name>
    <message>
        <source>Routines and checklists</source>
        <translation>Routinen und Checklisten</translation>
    </message>
    <message>
        <source>No routines in the file.</source>
        <translation>Keine Routinen in der Datei.</translation>
    </message>
    <message>
        <source>No steps ticked in the period.</source>
        <translation>Im Zeitraum wurden keine Schritte abgehakt.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 steps</source>
        <translation>%1: %2 von %3 Schritten</translation>
    </message>
</context>
<context>
    <name>ViewerTriggersPage</name>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>No trigger above 0</source>
        <translation>Kein Auslöser über 0</translation>
    </message>
    <message>
        <source>%1: %2 of 10</source>
        <translation>%1: %2 von 10</translation>
    </message>
    <message>
        <source>No entries in the period.</source>
        <translation>Keine Einträge im Zeitraum.</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Tovelin Viewer</source>
        <translation>Tovelin-Betrachter</translation>
    </message>
</context>
</TS>
