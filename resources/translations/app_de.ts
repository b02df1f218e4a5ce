<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutMePageComponent</name>
    <message>
        <source>About me</source>
        <translation>Über mich</translation>
    </message>
    <message>
        <source>My senses</source>
        <translation>Meine Sinne</translation>
    </message>
    <message>
        <source>About me: %1</source>
        <translation>Über mich: %1</translation>
    </message>
    <message>
        <source>Information to help us get along well</source>
        <translation>Informationen, damit wir gut miteinander auskommen</translation>
    </message>
    <message>
        <source>About-me</source>
        <translation>Ueber-mich</translation>
    </message>
    <message>
        <source>Write down what others should know about you, e.g. for school, work, a new doctor or a club. You decide what you write and whom you give it to. Empty fields are left out.</source>
        <translation>Schreib auf, was andere über dich wissen sollten, z. B. für die Schule, die Arbeit, eine neue Ärztin oder einen Verein. Du entscheidest, was du schreibst und wem du es gibst. Leere Felder werden weggelassen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>How do you want to be called?</source>
        <translation>Wie möchtest du genannt werden?</translation>
    </message>
    <message>
        <source>Insert my strategies from the overload card</source>
        <translation>Meine Strategien aus der Überlastungskarte einfügen</translation>
    </message>
    <message>
        <source>You have not filled in your sensory profile yet.</source>
        <translation>Du hast dein Sinnesprofil noch nicht ausgefüllt.</translation>
    </message>
    <message>
        <source>Add my sensory profile to the PDF</source>
        <translation>Mein Sinnesprofil ins PDF aufnehmen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit sensory profile</source>
        <translation>Sinnesprofil bearbeiten</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Could not create the PDF.</source>
        <translation>Das PDF konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>AboutPageComponent</name>
    <message>
        <source>Imprint</source>
        <translation>Impressum</translation>
    </message>
    <message>
        <source>Qt (open source licence, LGPL)</source>
        <translation>Qt (Open-Source-Lizenz, LGPL)</translation>
    </message>
    <message>
        <source>Public Domain (PD)</source>
        <translation>Gemeinfrei (Public Domain)</translation>
    </message>
    <message>
        <source>OpenDyslexic (CC Attribution, Bitstream Vera)</source>
        <translation>OpenDyslexic (CC Namensnennung, Bitstream Vera)</translation>
    </message>
    <message>
        <source>Noto Color Emoji (SIL Open Font License)</source>
        <translation>Noto Color Emoji (SIL-Open-Font-Lizenz)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Tovelin</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Used licences</source>
        <translation>Verwendete Lizenzen</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Bilder und Symbole</translation>
    </message>
</context>
<context>
    <name>AutostartEntry</name>
    <message>
        <source>Shows the reminders of Tovelin from the tray</source>
        <translation>Zeigt die Erinnerungen von Tovelin aus dem Infobereich</translation>
    </message>
</context>
<context>
    <name>CalendarPageComponent</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>no entry</source>
        <translation>kein Eintrag</translation>
    </message>
    <message>
        <source>well-being %1 %</source>
        <translation>Wohlbefinden %1 %</translation>
    </message>
    <message>
        <source>triggers tracked</source>
        <translation>Auslöser erfasst</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>very good</source>
        <translation>sehr gut</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>bad</source>
        <translation>schlecht</translation>
    </message>
    <message>
        <source>very bad</source>
        <translation>sehr schlecht</translation>
    </message>
    <message>
        <source>Tap a day to see everything you tracked on it.</source>
        <translation>Tippe auf einen Tag, um alles zu sehen, was du an ihm erfasst hast.</translation>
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
    <message>
        <source>Choose a day</source>
        <translation>Einen Tag wählen</translation>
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
    <message>
        <source>Move up: %1</source>
        <translation>Nach oben: %1</translation>
    </message>
    <message>
        <source>Move down: %1</source>
        <translation>Nach unten: %1</translation>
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
        <source>%1: %2 Try &apos;%1 --help&apos; for the options.</source>
        <translation>%1: %2 Mit „%1 --help“ siehst du die Optionen.</translation>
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
    <message>
        <source>Hearing</source>
        <translation>Hören</translation>
    </message>
    <message>
        <source>Noise, volume, voices, sudden sounds</source>
        <translation>Lärm, Lautstärke, Stimmen, plötzliche Geräusche</translation>
    </message>
    <message>
        <source>Seeing</source>
        <translation>Sehen</translation>
    </message>
    <message>
        <source>Light, colors, movement, busy rooms</source>
        <translation>Licht, Farben, Bewegung, unruhige Räume</translation>
    </message>
    <message>
        <source>Touch</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Clothes, labels, being touched, textures</source>
        <translation>Kleidung, Etiketten, Berührungen, Oberflächen</translation>
    </message>
    <message>
        <source>Smell</source>
        <translation>Riechen</translation>
    </message>
    <message>
        <source>Perfume, food, cleaning products</source>
        <translation>Parfüm, Essen, Putzmittel</translation>
    </message>
    <message>
        <source>Taste</source>
        <translation>Schmecken</translation>
    </message>
    <message>
        <source>Flavors, textures of food, temperature</source>
        <translation>Geschmäcker, Beschaffenheit von Essen, Temperatur</translation>
    </message>
    <message>
        <source>Balance and movement</source>
        <translation>Gleichgewicht und Bewegung</translation>
    </message>
    <message>
        <source>Swinging, spinning, lifts, car rides</source>
        <translation>Schaukeln, Drehen, Aufzüge, Autofahrten</translation>
    </message>
    <message>
        <source>Body awareness</source>
        <translation>Körperwahrnehmung</translation>
    </message>
    <message>
        <source>Pressure, strength, where your body is, e.g. weighted blankets</source>
        <translation>Druck, Kraft, wo dein Körper ist, z. B. Gewichtsdecken</translation>
    </message>
    <message>
        <source>Body signals</source>
        <translation>Körpersignale</translation>
    </message>
    <message>
        <source>Hunger, thirst, needing the toilet, pain, tiredness</source>
        <translation>Hunger, Durst, auf die Toilette müssen, Schmerzen, Müdigkeit</translation>
    </message>
    <message>
        <source>Over-sensitive</source>
        <translation>Überempfindlich</translation>
    </message>
    <message>
        <source>quickly too much, I avoid it</source>
        <translation>schnell zu viel, ich meide es</translation>
    </message>
    <message>
        <source>Under-sensitive</source>
        <translation>Unterempfindlich</translation>
    </message>
    <message>
        <source>I notice little, I seek it</source>
        <translation>ich merke wenig, ich suche es</translation>
    </message>
    <message>
        <source>Both / depends on the day</source>
        <translation>Beides / je nach Tag</translation>
    </message>
    <message>
        <source>sometimes too much, sometimes too little</source>
        <translation>mal zu viel, mal zu wenig</translation>
    </message>
    <message>
        <source>Not noticeable</source>
        <translation>Unauffällig</translation>
    </message>
    <message>
        <source>usually fine</source>
        <translation>meistens in Ordnung</translation>
    </message>
    <message>
        <source>About me</source>
        <translation>Über mich</translation>
    </message>
    <message>
        <source>What should others know first? E.g. &quot;I am autistic and sometimes need more time to answer.&quot;</source>
        <translation>Was sollen andere zuerst wissen? Z. B. „Ich bin autistisch und brauche manchmal mehr Zeit zum Antworten.“</translation>
    </message>
    <message>
        <source>How to communicate with me</source>
        <translation>So kommunizierst du mit mir</translation>
    </message>
    <message>
        <source>E.g. &quot;Please be clear and direct. Write important things down for me.&quot;</source>
        <translation>Z. B. „Bitte sei klar und direkt. Schreib mir Wichtiges auf.“</translation>
    </message>
    <message>
        <source>What is difficult for me</source>
        <translation>Was für mich schwierig ist</translation>
    </message>
    <message>
        <source>E.g. loud rooms, sudden changes, many people at once, phone calls</source>
        <translation>Z. B. laute Räume, plötzliche Änderungen, viele Menschen auf einmal, Telefonate</translation>
    </message>
    <message>
        <source>What helps me</source>
        <translation>Was mir hilft</translation>
    </message>
    <message>
        <source>E.g. advance notice of changes, a quiet place, breaks, headphones</source>
        <translation>Z. B. Änderungen vorher ankündigen, ein ruhiger Ort, Pausen, Kopfhörer</translation>
    </message>
    <message>
        <source>How you notice that it is getting too much for me</source>
        <translation>Woran du merkst, dass es mir zu viel wird</translation>
    </message>
    <message>
        <source>E.g. I get very quiet, I cover my ears, I only answer briefly</source>
        <translation>Z. B. ich werde sehr still, ich halte mir die Ohren zu, ich antworte nur kurz</translation>
    </message>
    <message>
        <source>What you can do then</source>
        <translation>Was du dann tun kannst</translation>
    </message>
    <message>
        <source>E.g. give me quiet and time, don&apos;t touch me, talk to me later</source>
        <translation>Z. B. gib mir Ruhe und Zeit, fass mich nicht an, sprich später mit mir</translation>
    </message>
    <message>
        <source>My strengths and interests</source>
        <translation>Meine Stärken und Interessen</translation>
    </message>
    <message>
        <source>E.g. I am reliable, notice details and know a lot about trains</source>
        <translation>Z. B. ich bin zuverlässig, bemerke Details und weiß viel über Züge</translation>
    </message>
    <message>
        <source>Contact in an emergency</source>
        <translation>Kontakt im Notfall</translation>
    </message>
    <message>
        <source>Name and phone number of a person you trust</source>
        <translation>Name und Telefonnummer einer Person, der du vertraust</translation>
    </message>
    <message>
        <source>Put on headphones</source>
        <translation>Kopfhörer aufsetzen</translation>
    </message>
    <message>
        <source>Go to a quiet place</source>
        <translation>An einen ruhigen Ort gehen</translation>
    </message>
    <message>
        <source>Breathe slowly</source>
        <translation>Langsam atmen</translation>
    </message>
    <message>
        <source>Drink a glass of water</source>
        <translation>Ein Glas Wasser trinken</translation>
    </message>
    <message>
        <source>Work or school</source>
        <translation>Arbeit oder Schule</translation>
    </message>
    <message>
        <source>Appointment</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Meeting people</source>
        <translation>Menschen treffen</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>Housework</source>
        <translation>Hausarbeit</translation>
    </message>
    <message>
        <source>Phone call</source>
        <translation>Telefonat</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>Ausruhen</translation>
    </message>
    <message>
        <source>Get up</source>
        <translation>Aufstehen</translation>
    </message>
    <message>
        <source>Brush teeth</source>
        <translation>Zähne putzen</translation>
    </message>
    <message>
        <source>Get dressed</source>
        <translation>Anziehen</translation>
    </message>
    <message>
        <source>Have breakfast</source>
        <translation>Frühstücken</translation>
    </message>
    <message>
        <source>Pack bag</source>
        <translation>Tasche packen</translation>
    </message>
    <message>
        <source>Look at tomorrow&apos;s plan</source>
        <translation>Den Plan für morgen anschauen</translation>
    </message>
    <message>
        <source>Lay out clothes</source>
        <translation>Kleidung bereitlegen</translation>
    </message>
    <message>
        <source>Screens off</source>
        <translation>Bildschirme aus</translation>
    </message>
    <message>
        <source>Check time and place</source>
        <translation>Uhrzeit und Ort prüfen</translation>
    </message>
    <message>
        <source>Plan the way there</source>
        <translation>Den Weg planen</translation>
    </message>
    <message>
        <source>Write down questions</source>
        <translation>Fragen aufschreiben</translation>
    </message>
    <message>
        <source>Pack headphones</source>
        <translation>Kopfhörer einpacken</translation>
    </message>
    <message>
        <source>Plan a break afterwards</source>
        <translation>Danach eine Pause einplanen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Phone and charger</source>
        <translation>Handy und Ladegerät</translation>
    </message>
    <message>
        <source>Wallet or ticket</source>
        <translation>Geldbörse oder Fahrkarte</translation>
    </message>
    <message>
        <source>Bottle of water</source>
        <translation>Flasche Wasser</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Snack</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>Headphones or earplugs</source>
        <translation>Kopfhörer oder Ohrstöpsel</translation>
    </message>
    <message>
        <source>Sunglasses or cap</source>
        <translation>Sonnenbrille oder Kappe</translation>
    </message>
    <message>
        <source>Stim toy or fidget</source>
        <translation>Stim-Spielzeug oder Fidget</translation>
    </message>
    <message>
        <source>Something soft or a familiar smell</source>
        <translation>Etwas Weiches oder ein vertrauter Geruch</translation>
    </message>
    <message>
        <source>Chewing gum or something to chew</source>
        <translation>Kaugummi oder etwas zum Kauen</translation>
    </message>
    <message>
        <source>Communication cards (in the app)</source>
        <translation>Kommunikationskarten (in der App)</translation>
    </message>
    <message>
        <source>I am overwhelmed right now and can&apos;t talk well. Please give me some quiet and time. I will get back to you.</source>
        <translation>Ich bin gerade überlastet und kann nicht gut sprechen. Bitte gib mir etwas Ruhe und Zeit. Ich melde mich wieder bei dir.</translation>
    </message>
    <message>
        <source>I need a break.</source>
        <translation>Ich brauche eine Pause.</translation>
    </message>
    <message>
        <source>It is too loud for me.</source>
        <translation>Es ist mir zu laut.</translation>
    </message>
    <message>
        <source>Please write it down for me.</source>
        <translation>Bitte schreib es mir auf.</translation>
    </message>
    <message>
        <source>I can&apos;t speak right now, but I can hear you.</source>
        <translation>Ich kann gerade nicht sprechen, aber ich höre dich.</translation>
    </message>
    <message>
        <source>Please speak slowly and one thing at a time.</source>
        <translation>Bitte sprich langsam und sag eins nach dem anderen.</translation>
    </message>
    <message>
        <source>I need to be alone for a moment.</source>
        <translation>Ich muss kurz allein sein.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Sensory overload</source>
        <translation>Reizüberflutung</translation>
    </message>
    <message>
        <source>When everything is too much at once</source>
        <translation>Wenn alles auf einmal zu viel ist</translation>
    </message>
    <message>
        <source>Meltdown and shutdown</source>
        <translation>Meltdown und Shutdown</translation>
    </message>
    <message>
        <source>Two reactions to overload</source>
        <translation>Zwei Reaktionen auf Überlastung</translation>
    </message>
    <message>
        <source>Masking</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>Hiding how you really are costs energy</source>
        <translation>Verbergen, wie du wirklich bist, kostet Energie</translation>
    </message>
    <message>
        <source>Spoon theory</source>
        <translation>Löffel-Theorie</translation>
    </message>
    <message>
        <source>A picture for limited energy</source>
        <translation>Ein Bild für begrenzte Energie</translation>
    </message>
    <message>
        <source>Stimming</source>
        <translation>Stimming</translation>
    </message>
    <message>
        <source>Movements and sounds that do you good</source>
        <translation>Bewegungen und Geräusche, die dir guttun</translation>
    </message>
    <message>
        <source>Executive functions</source>
        <translation>Exekutive Funktionen</translation>
    </message>
    <message>
        <source>Starting, planning, switching</source>
        <translation>Anfangen, planen, wechseln</translation>
    </message>
    <message>
        <source>Time blindness</source>
        <translation>Zeitblindheit</translation>
    </message>
    <message>
        <source>When time is hard to feel</source>
        <translation>Wenn Zeit schwer zu spüren ist</translation>
    </message>
    <message>
        <source>Autistic burnout</source>
        <translation>Autistischer Burnout</translation>
    </message>
    <message>
        <source>Deep exhaustion over a long time</source>
        <translation>Tiefe Erschöpfung über lange Zeit</translation>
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
</context>
<context>
    <name>DataExportPageComponent</name>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>Well-being, energy, stress and additional scales</source>
        <translation>Wohlbefinden, Energie, Stress und zusätzliche Skalen</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Which triggers and how strong</source>
        <translation>Welche Auslöser und wie stark</translation>
    </message>
    <message>
        <source>My notes</source>
        <translation>Meine Notizen</translation>
    </message>
    <message>
        <source>Notes on moods and triggers</source>
        <translation>Notizen zu Stimmungen und Auslösern</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Planned activities and their energy costs</source>
        <translation>Geplante Aktivitäten und ihre Energiekosten</translation>
    </message>
    <message>
        <source>Routines and checklists</source>
        <translation>Routinen und Checklisten</translation>
    </message>
    <message>
        <source>How many steps were done on which day</source>
        <translation>Wie viele Schritte an welchem Tag erledigt wurden</translation>
    </message>
    <message>
        <source>About me and sensory profile</source>
        <translation>Über mich und Sinnesprofil</translation>
    </message>
    <message>
        <source>The texts from &quot;About me&quot;</source>
        <translation>Die Texte aus „Über mich“</translation>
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
        <source>Last 6 months</source>
        <translation>Letzte 6 Monate</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Choose period</source>
        <translation>Zeitraum wählen</translation>
    </message>
    <message>
        <source>Data for professionals</source>
        <translation>Daten für Fachleute</translation>
    </message>
    <message>
        <source>My senses</source>
        <translation>Meine Sinne</translation>
    </message>
    <message>
        <source>Please choose what you want to share.</source>
        <translation>Bitte wähle aus, was du teilen möchtest.</translation>
    </message>
    <message>
        <source>Please choose a password with at least 8 characters.</source>
        <translation>Bitte wähle ein Passwort mit mindestens 8 Zeichen.</translation>
    </message>
    <message>
        <source>Could not create the file.</source>
        <translation>Die Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Tovelin data</source>
        <translation>Tovelin-Daten</translation>
    </message>
    <message>
        <source>The file was created. Tell the password separately: %1</source>
        <translation>Die Datei wurde erstellt. Gib das Passwort getrennt weiter: %1</translation>
    </message>
    <message>
        <source>Create a protected file with your data, e.g. for your doctor, your therapist or your parents. They open it with the free program &quot;Tovelin Viewer&quot; for Windows and macOS. They can look at the data, but not change or save it.</source>
        <translation>Erstelle eine geschützte Datei mit deinen Daten, z. B. für deine Ärztin, deinen Therapeuten oder deine Eltern. Sie öffnen sie mit dem kostenlosen Programm „Tovelin Viewer“ für Windows und macOS. Sie können die Daten ansehen, aber nicht ändern oder speichern.</translation>
    </message>
    <message>
        <source>The file shows your own entries. It is not a diagnosis and contains no treatment recommendations.</source>
        <translation>Die Datei zeigt deine eigenen Einträge. Sie ist keine Diagnose und enthält keine Behandlungsempfehlungen.</translation>
    </message>
    <message>
        <source>What do you want to share?</source>
        <translation>Was möchtest du teilen?</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>In this period: %1 moods, %2 triggers, %3 planned activities, routines on %4 days.</source>
        <translation>In diesem Zeitraum: %1 Stimmungen, %2 Auslöser, %3 geplante Aktivitäten, Routinen an %4 Tagen.</translation>
    </message>
    <message>
        <source>Name in the file (optional)</source>
        <translation>Name in der Datei (freiwillig)</translation>
    </message>
    <message>
        <source>E.g. your first name</source>
        <translation>Z. B. dein Vorname</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Tell the password in a different way than the file, e.g. in person or by text message. Without the password nobody can read the file - not even Tovelin.</source>
        <translation>Sag das Passwort auf einem anderen Weg als die Datei, z. B. persönlich oder per SMS. Ohne das Passwort kann niemand die Datei lesen – nicht einmal Tovelin.</translation>
    </message>
    <message>
        <source>Create protected file</source>
        <translation>Geschützte Datei erstellen</translation>
    </message>
    <message>
        <source>Save protected file</source>
        <translation>Geschützte Datei speichern</translation>
    </message>
    <message>
        <source>Tovelin data (*.tovelin)</source>
        <translation>Tovelin-Daten (*.tovelin)</translation>
    </message>
    <message>
        <source>On Linux, Tovelin itself opens the file: open it from the file manager, or run &quot;tovelin --view&quot; with the file.</source>
        <translation>Unter Linux öffnet Tovelin die Datei selbst: öffne sie im Dateimanager oder starte &quot;tovelin --view&quot; mit der Datei.</translation>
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
    <message>
        <source>This backup asks for far more work to open than Tovelin&apos;s own backups, so it was not opened. Nothing was changed.</source>
        <translation>Diese Sicherung verlangt zum Öffnen weit mehr Rechenarbeit als Tovelins eigene Sicherungen und wurde darum nicht geöffnet. Es wurde nichts geändert.</translation>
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
    <name>DayCourseChart</name>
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
        <source>%1: on average %2 %, lowest %3 % on %4, highest %5 % on %6.</source>
        <translation>%1: im Schnitt %2 %, am niedrigsten %3 % am %4, am höchsten %5 % am %6.</translation>
    </message>
    <message>
        <source>%1 to %2. Days with entries: %3.</source>
        <translation>%1 bis %2. Tage mit Einträgen: %3.</translation>
    </message>
    <message>
        <source>No curve is shown.</source>
        <translation>Keine Kurve wird angezeigt.</translation>
    </message>
</context>
<context>
    <name>DayPageComponent</name>
    <message>
        <source>Energy %1 %</source>
        <translation>Energie %1 %</translation>
    </message>
    <message>
        <source>Stress %1 %</source>
        <translation>Stress %1 %</translation>
    </message>
    <message>
        <source>Could not load mood data.</source>
        <translation>Die Stimmung konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Could not load trigger</source>
        <translation>Der Auslöser konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Nothing was tracked on this day.</source>
        <translation>An diesem Tag wurde nichts erfasst.</translation>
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
        <source>Trigger entry at %1</source>
        <translation>Auslöser-Eintrag um %1</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>done</source>
        <translation>erledigt</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message numerus="yes">
        <source>Routines: %n step(s) ticked off</source>
        <translation>
            <numerusform>Routinen: %n Schritt abgehakt</numerusform>
            <numerusform>Routinen: %n Schritte abgehakt</numerusform>
        </translation>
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
    <message>
        <source>A trigger needs a name.</source>
        <translation>Ein Auslöser braucht einen Namen.</translation>
    </message>
    <message>
        <source>There is already a trigger with this name.</source>
        <translation>Es gibt schon einen Auslöser mit diesem Namen.</translation>
    </message>
</context>
<context>
    <name>DesktopTray</name>
    <message>
        <source>Tovelin</source>
        <translation>Tovelin</translation>
    </message>
    <message>
        <source>Open Tovelin</source>
        <translation>Tovelin öffnen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>DiscardQuestion</name>
    <message>
        <source>Discard this entry?</source>
        <translation>Diesen Eintrag verwerfen?</translation>
    </message>
    <message>
        <source>What you entered here has not been saved.</source>
        <translation>Was du hier eingegeben hast, ist noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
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
    <message>
        <source>Position across the form</source>
        <translation>Position quer im Formular</translation>
    </message>
    <message>
        <source>Position in the form</source>
        <translation>Position im Formular</translation>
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
    <message>
        <source>More actions: %1</source>
        <translation>Weitere Aktionen: %1</translation>
    </message>
    <message>
        <source>More actions</source>
        <translation>Weitere Aktionen</translation>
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
    <name>ExportPageComponent</name>
    <message>
        <source>Moods</source>
        <translation>Stimmungen</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Additional scales</source>
        <translation>Weitere Skalen</translation>
    </message>
    <message>
        <source>Energy plan</source>
        <translation>Energieplan</translation>
    </message>
    <message>
        <source>Export &amp; backup</source>
        <translation>Export &amp; Sicherung</translation>
    </message>
    <message>
        <source>Please choose a password with at least 8 characters.</source>
        <translation>Bitte wähle ein Passwort mit mindestens 8 Zeichen.</translation>
    </message>
    <message>
        <source>Could not create the backup.</source>
        <translation>Die Sicherung konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>The backup has been saved.</source>
        <translation>Die Sicherung wurde gespeichert.</translation>
    </message>
    <message>
        <source>All current entries and settings of the profile &quot;%1&quot; will be replaced by the backup. Do you want to continue?</source>
        <translation>Alle aktuellen Einträge und Einstellungen des Profils „%1“ werden durch die Sicherung ersetzt. Möchtest du fortfahren?</translation>
    </message>
    <message>
        <source>Could not read the file.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The password is not correct or the file is damaged.</source>
        <translation>Das Passwort stimmt nicht, oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The backup has been restored.</source>
        <translation>Die Sicherung wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Could not export data.</source>
        <translation>Die Daten konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The data has been exported.</source>
        <translation>Die Daten wurden exportiert.</translation>
    </message>
    <message>
        <source>A backup contains all entries and settings of the current profile. Keep it in a safe place, e.g. to move to a new device. All data stays with you, nothing is uploaded by Tovelin.</source>
        <translation>Eine Sicherung enthält alle Einträge und Einstellungen des aktuellen Profils. Bewahre sie an einem sicheren Ort auf, z. B. für den Umzug auf ein neues Gerät. Alle Daten bleiben bei dir, Tovelin lädt nichts hoch.</translation>
    </message>
    <message>
        <source>Protect the backup with a password (recommended)</source>
        <translation>Sicherung mit einem Passwort schützen (empfohlen)</translation>
    </message>
    <message>
        <source>Password (at least 8 characters)</source>
        <translation>Passwort (mindestens 8 Zeichen)</translation>
    </message>
    <message>
        <source>Password for the backup</source>
        <translation>Passwort für die Sicherung</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Without this password the backup can not be restored, not even by Tovelin. Write it down and keep it in a safe place.</source>
        <translation>Ohne dieses Passwort lässt sich die Sicherung nicht wiederherstellen, auch nicht durch Tovelin. Schreib es dir auf und bewahre es sicher auf.</translation>
    </message>
    <message>
        <source>Without a password, anyone who gets the file can read your entries.</source>
        <translation>Ohne Passwort kann jede Person, die die Datei bekommt, deine Einträge lesen.</translation>
    </message>
    <message>
        <source>Create backup</source>
        <translation>Sicherung erstellen</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Export as table</source>
        <translation>Als Tabelle exportieren</translation>
    </message>
    <message>
        <source>For spreadsheets like Excel or LibreOffice. This can not be imported again, please use the backup for that.</source>
        <translation>Für Tabellenprogramme wie Excel oder LibreOffice. Das lässt sich nicht wieder einlesen, nimm dafür bitte die Sicherung.</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Daten:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>CSV (Column: ; - Text: &lt;tab&gt;)</source>
        <translation>CSV (Spalte: ; - Text: &lt;Tab&gt;)</translation>
    </message>
    <message>
        <source>Start export</source>
        <translation>Export starten</translation>
    </message>
    <message>
        <source>Password of the backup</source>
        <translation>Passwort der Sicherung</translation>
    </message>
    <message>
        <source>This backup is protected with a password.</source>
        <translation>Diese Sicherung ist mit einem Passwort geschützt.</translation>
    </message>
    <message>
        <source>Save backup</source>
        <translation>Sicherung speichern</translation>
    </message>
    <message>
        <source>Tovelin backup (*.json)</source>
        <translation>Tovelin-Sicherung (*.json)</translation>
    </message>
    <message>
        <source>Save table</source>
        <translation>Tabelle speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Choose a backup</source>
        <translation>Sicherung auswählen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Several computers</source>
        <translation>Mehrere Computer</translation>
    </message>
    <message>
        <source>To keep this profile in step on your other computers, sync it through a shared folder.</source>
        <translation>Um dieses Profil auf deinen anderen Computern auf dem gleichen Stand zu halten, gleiche es über einen gemeinsamen Ordner ab.</translation>
    </message>
    <message>
        <source>Sync between computers</source>
        <translation>Zwischen Computern abgleichen</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Choose this folder</source>
        <translation>Diesen Ordner wählen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; can not be opened.</source>
        <translation>Der Ordner „%1“ lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Please enter a file name.</source>
        <translation>Bitte gib einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>Please choose a file.</source>
        <translation>Bitte wähle eine Datei.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Folders in %1</source>
        <translation>Ordner in %1</translation>
    </message>
    <message>
        <source>Files in %1</source>
        <translation>Dateien in %1</translation>
    </message>
    <message>
        <source>%1, folder</source>
        <translation>%1, Ordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>No folders here.</source>
        <translation>Hier sind keine Ordner.</translation>
    </message>
    <message>
        <source>Nothing to choose in this folder.</source>
        <translation>In diesem Ordner gibt es nichts zur Auswahl.</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Name or path of the file</source>
        <translation>Name oder Pfad der Datei</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace file?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ gibt es schon. Möchtest du die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Up to the parent folder</source>
        <translation>Nach oben zum übergeordneten Ordner</translation>
    </message>
</context>
<context>
    <name>FprintdClient</name>
    <message>
        <source>No finger was read in time.</source>
        <translation>In der Zeit wurde kein Finger gelesen.</translation>
    </message>
    <message>
        <source>The fingerprint service cannot be reached.</source>
        <translation>Der Fingerabdruck-Dienst ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The fingerprint service stopped.</source>
        <translation>Der Fingerabdruck-Dienst wurde beendet.</translation>
    </message>
    <message>
        <source>No fingerprint reader was found.</source>
        <translation>Es wurde kein Fingerabdruckleser gefunden.</translation>
    </message>
    <message>
        <source>No fingerprint is enrolled for you.</source>
        <translation>Für dich ist kein Fingerabdruck eingerichtet.</translation>
    </message>
    <message>
        <source>The fingerprint reader is in use by another program.</source>
        <translation>Der Fingerabdruckleser wird gerade von einem anderen Programm benutzt.</translation>
    </message>
    <message>
        <source>The fingerprint reader may not be used by this program.</source>
        <translation>Dieses Programm darf den Fingerabdruckleser nicht benutzen.</translation>
    </message>
    <message>
        <source>The fingerprint reader reported an error.</source>
        <translation>Der Fingerabdruckleser hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The fingerprint did not match.</source>
        <translation>Der Fingerabdruck passte nicht.</translation>
    </message>
    <message>
        <source>Please put your finger on the reader again.</source>
        <translation>Bitte lege deinen Finger noch einmal auf den Leser.</translation>
    </message>
    <message>
        <source>The swipe was too short. Please try again.</source>
        <translation>Das Wischen war zu kurz. Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The finger was not centred. Please try again.</source>
        <translation>Der Finger lag nicht mittig. Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>Please lift your finger and try again.</source>
        <translation>Bitte hebe deinen Finger an und versuche es noch einmal.</translation>
    </message>
    <message>
        <source>The fingerprint reader was disconnected.</source>
        <translation>Die Verbindung zum Fingerabdruckleser wurde getrennt.</translation>
    </message>
</context>
<context>
    <name>HelpPageComponent</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ImageLicenseElementComponent</name>
    <message>
        <source>Icon: %1, License: %2, Author: %3, URL: %4</source>
        <translation>Symbol: %1, Lizenz: %2, Urheber: %3, Adresse: %4</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Symbol:</translation>
    </message>
    <message>
        <source>License:</source>
        <translation>Lizenz:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Urheber:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>Adresse:</translation>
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
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Week review</source>
        <translation>Wochenrückblick</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>There are no mood entries in this period yet. Track your mood for a few days and come back here.</source>
        <translation>In diesem Zeitraum gibt es noch keine Stimmungseinträge. Halte deine Stimmung ein paar Tage lang fest und schau dann wieder hier vorbei.</translation>
    </message>
    <message>
        <source>Course per day</source>
        <translation>Verlauf pro Tag</translation>
    </message>
    <message numerus="yes">
        <source>Average: well-being %1 %, energy %2 %, stress %3 % (%n entries)</source>
        <translation>
            <numerusform>Durchschnitt: Wohlbefinden %1 %, Energie %2 %, Stress %3 % (%n Eintrag)</numerusform>
            <numerusform>Durchschnitt: Wohlbefinden %1 %, Energie %2 %, Stress %3 % (%n Einträge)</numerusform>
        </translation>
    </message>
    <message>
        <source>Well-being: 100 % = very good, 0 % = very bad.</source>
        <translation>Wohlbefinden: 100 % = sehr gut, 0 % = sehr schlecht.</translation>
    </message>
    <message>
        <source>Possible connections</source>
        <translation>Mögliche Zusammenhänge</translation>
    </message>
    <message>
        <source>No clear differences found so far.</source>
        <translation>Bisher wurden keine deutlichen Unterschiede gefunden.</translation>
    </message>
    <message>
        <source>There is not enough data yet to compare days with each other.</source>
        <translation>Es gibt noch nicht genug Daten, um Tage miteinander zu vergleichen.</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Show all factors</source>
        <translation>Alle Faktoren anzeigen</translation>
    </message>
    <message>
        <source>Days with high values (6 to 10) are compared with days with low values (0 to 3). At least %1 days of each are needed. Only clear differences that are unlikely to be chance are shown at the top. A connection does not prove a cause, but it can be a good starting point for thinking about it or for a conversation.</source>
        <translation>Tage mit hohen Werten (6 bis 10) werden mit Tagen mit niedrigen Werten (0 bis 3) verglichen. Von beiden braucht es mindestens %1 Tage. Oben stehen nur deutliche Unterschiede, die wahrscheinlich kein Zufall sind. Ein Zusammenhang beweist keine Ursache, aber er kann ein guter Anfang sein, um darüber nachzudenken oder darüber zu sprechen.</translation>
    </message>
    <message>
        <source>Triggers (average, 0 to 10)</source>
        <translation>Auslöser (Durchschnitt, 0 bis 10)</translation>
    </message>
    <message>
        <source>Additional scales</source>
        <translation>Zusätzliche Skalen</translation>
    </message>
    <message>
        <source>%1: yes in %2 % of %3 entries</source>
        <translation>%1: ja in %2 % von %3 Einträgen</translation>
    </message>
    <message>
        <source>%1: %2 of 10 on average (%3 entries)</source>
        <translation>%1: im Schnitt %2 von 10 (%3 Einträge)</translation>
    </message>
    <message>
        <source>Create PDF report</source>
        <translation>PDF-Bericht erstellen</translation>
    </message>
</context>
<context>
    <name>KnowledgeArticlePageComponent</name>
    <message>
        <source>Open &quot;I&apos;m overwhelmed&quot;</source>
        <translation>„Mir ist alles zu viel“ öffnen</translation>
    </message>
    <message>
        <source>Open communication cards</source>
        <translation>Kommunikationskarten öffnen</translation>
    </message>
    <message>
        <source>Open &quot;About me&quot;</source>
        <translation>„Über mich“ öffnen</translation>
    </message>
    <message>
        <source>Open energy plan</source>
        <translation>Energieplan öffnen</translation>
    </message>
    <message>
        <source>Open sensory profile</source>
        <translation>Sinnesprofil öffnen</translation>
    </message>
    <message>
        <source>Open routines</source>
        <translation>Routinen öffnen</translation>
    </message>
    <message>
        <source>Open visual timer</source>
        <translation>Visuellen Timer öffnen</translation>
    </message>
    <message>
        <source>Open insights</source>
        <translation>Einblicke öffnen</translation>
    </message>
    <message>
        <source>These texts are no medical advice and no diagnosis. Every person is different.</source>
        <translation>Diese Texte sind keine medizinische Beratung und keine Diagnose. Jeder Mensch ist anders.</translation>
    </message>
</context>
<context>
    <name>KnowledgePageComponent</name>
    <message>
        <source>Knowledge</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Short explanations in plain language. They can help you to understand yourself better and to explain things to others.</source>
        <translation>Kurze Erklärungen in einfacher Sprache. Sie können dir helfen, dich selbst besser zu verstehen und anderen Dinge zu erklären.</translation>
    </message>
    <message>
        <source>These texts are no medical advice and no diagnosis. Every person is different.</source>
        <translation>Diese Texte sind keine medizinische Beratung und keine Diagnose. Jeder Mensch ist anders.</translation>
    </message>
</context>
<context>
    <name>LicensePageComponent</name>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>This text is not available.</source>
        <translation>Dieser Text ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>LineChart</name>
    <message>
        <source>Chart of well-being, energy and stress per day</source>
        <translation>Diagramm von Wohlbefinden, Energie und Stress pro Tag</translation>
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
    <message>
        <source>Use fingerprint</source>
        <translation>Fingerabdruck verwenden</translation>
    </message>
    <message>
        <source>Position on the lock screen</source>
        <translation>Position auf dem Sperrbildschirm</translation>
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
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Your change could not be saved, so the setting stays as it was. The disk may be full or not writable.</source>
        <translation>Deine Änderung konnte nicht gespeichert werden, die Einstellung bleibt darum, wie sie war. Vielleicht ist der Datenträger voll oder nicht beschreibbar.</translation>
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
    <message>
        <source>This day is still ahead. Please choose today or an earlier day.</source>
        <translation>Dieser Tag liegt noch vor dir. Bitte wähle heute oder einen früheren Tag.</translation>
    </message>
    <message>
        <source>Please choose a day from 1 January 2000 on.</source>
        <translation>Bitte wähle einen Tag ab dem 1. Januar 2000.</translation>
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
        <translation type="vanished">Es wurde keine E-Mail-App gefunden. Bitte schreibe an: %1</translation>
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
    <name>NoMailDialog</name>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>No email app was found. Please write to: %1</source>
        <translation>Es wurde keine E-Mail-App gefunden. Bitte schreibe an: %1</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>NotificationScheduler</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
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
    <message>
        <source>Breathing circle</source>
        <translation>Atemkreis</translation>
    </message>
    <message>
        <source>Press to start the breathing exercise</source>
        <translation>Drücken, um die Atemübung zu starten</translation>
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
    <name>PasswordDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
    <message>
        <source>Please choose a shorter name (at most %1 characters).</source>
        <translation>Bitte wähle einen kürzeren Namen (höchstens %1 Zeichen).</translation>
    </message>
    <message>
        <source>Actions for the profile %1</source>
        <translation>Aktionen für das Profil %1</translation>
    </message>
    <message>
        <source>Actions for a profile</source>
        <translation>Aktionen für ein Profil</translation>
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
    <message>
        <source>Start Tovelin in the tray when I log in</source>
        <translation>Tovelin beim Anmelden im Infobereich starten</translation>
    </message>
    <message>
        <source>That did not work. Please try again.</source>
        <translation>Das hat nicht geklappt. Bitte versuche es noch einmal.</translation>
    </message>
    <message>
        <source>%1 is already in the list.</source>
        <translation>%1 steht schon in der Liste.</translation>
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
    <name>ReportPageComponent</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Sensory profile</source>
        <translation>Sinnesprofil</translation>
    </message>
    <message>
        <source>Could not create the report.</source>
        <translation>Der Bericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The report has been saved.</source>
        <translation>Der Bericht wurde gespeichert.</translation>
    </message>
    <message>
        <source>The report summarizes your entries for a period: averages, a chart, triggers and possible connections. You decide whom you give it to.</source>
        <translation>Der Bericht fasst deine Einträge eines Zeitraums zusammen: Durchschnittswerte, ein Diagramm, Auslöser und mögliche Zusammenhänge. Du entscheidest, wem du ihn gibst.</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Include my notes</source>
        <translation>Meine Notizen einfügen</translation>
    </message>
    <message>
        <source>Include my sensory profile</source>
        <translation>Mein Sinnesprofil einfügen</translation>
    </message>
    <message>
        <source>Notes can be very personal. They are only included if you tick the box.</source>
        <translation>Notizen können sehr persönlich sein. Sie kommen nur in den Bericht, wenn du das Kästchen ankreuzt.</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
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
    <name>RoutineEditPageComponent</name>
    <message>
        <source>Edit routine</source>
        <translation>Routine bearbeiten</translation>
    </message>
    <message>
        <source>Edit step</source>
        <translation>Schritt bearbeiten</translation>
    </message>
    <message>
        <source>New step</source>
        <translation>Neuer Schritt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Unnamed routine</source>
        <translation>Routine ohne Namen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Remind me every day</source>
        <translation>Erinnere mich jeden Tag</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Um</translation>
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
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Small, concrete steps work best, e.g. &quot;Brush teeth&quot; instead of &quot;Get ready&quot;.</source>
        <translation>Kleine, konkrete Schritte funktionieren am besten, z. B. „Zähne putzen“ statt „Fertig machen“.</translation>
    </message>
    <message>
        <source>Unnamed step</source>
        <translation>Schritt ohne Namen</translation>
    </message>
    <message>
        <source>Move up: %1</source>
        <translation>Nach oben: %1</translation>
    </message>
    <message>
        <source>Move down: %1</source>
        <translation>Nach unten: %1</translation>
    </message>
    <message>
        <source>Edit step: %1</source>
        <translation>Schritt bearbeiten: %1</translation>
    </message>
    <message>
        <source>Add step</source>
        <translation>Schritt hinzufügen</translation>
    </message>
    <message>
        <source>Remove routine</source>
        <translation>Routine entfernen</translation>
    </message>
    <message>
        <source>Name of the routine</source>
        <translation>Name der Routine</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Do you really want to remove this step?</source>
        <translation>Möchtest du diesen Schritt wirklich entfernen?</translation>
    </message>
    <message>
        <source>Please enter a step.</source>
        <translation>Bitte gib einen Schritt ein.</translation>
    </message>
    <message>
        <source>Do you really want to remove this routine?</source>
        <translation>Möchtest du diese Routine wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>RoutinePageComponent</name>
    <message>
        <source>Unnamed routine</source>
        <translation>Routine ohne Namen</translation>
    </message>
    <message>
        <source>Done. Well done!</source>
        <translation>Geschafft. Gut gemacht!</translation>
    </message>
    <message>
        <source>%1 of %2 steps</source>
        <translation>%1 von %2 Schritten</translation>
    </message>
    <message>
        <source>This routine has no steps yet.</source>
        <translation>Diese Routine hat noch keine Schritte.</translation>
    </message>
    <message>
        <source>Unnamed step</source>
        <translation>Schritt ohne Namen</translation>
    </message>
    <message>
        <source>Start a timer for this step</source>
        <translation>Einen Timer für diesen Schritt starten</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu anfangen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>RoutineTemplates</name>
    <message>
        <source>Empty routine</source>
        <translation>Leere Routine</translation>
    </message>
    <message>
        <source>Empty checklist</source>
        <translation>Leere Checkliste</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Get up</source>
        <translation>Aufstehen</translation>
    </message>
    <message>
        <source>Drink a glass of water</source>
        <translation>Ein Glas Wasser trinken</translation>
    </message>
    <message>
        <source>Brush teeth</source>
        <translation>Zähne putzen</translation>
    </message>
    <message>
        <source>Get dressed</source>
        <translation>Anziehen</translation>
    </message>
    <message>
        <source>Have breakfast</source>
        <translation>Frühstücken</translation>
    </message>
    <message>
        <source>Pack bag</source>
        <translation>Tasche packen</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Look at tomorrow&apos;s plan</source>
        <translation>Den Plan für morgen anschauen</translation>
    </message>
    <message>
        <source>Lay out clothes</source>
        <translation>Kleidung bereitlegen</translation>
    </message>
    <message>
        <source>Screens off</source>
        <translation>Bildschirme aus</translation>
    </message>
    <message>
        <source>Doctor&apos;s appointment</source>
        <translation>Arzttermin</translation>
    </message>
    <message>
        <source>Check time and place</source>
        <translation>Uhrzeit und Ort prüfen</translation>
    </message>
    <message>
        <source>Write down questions and symptoms</source>
        <translation>Fragen und Beschwerden aufschreiben</translation>
    </message>
    <message>
        <source>Pack health insurance card</source>
        <translation>Versichertenkarte einpacken</translation>
    </message>
    <message>
        <source>Show &quot;About me&quot; or the report</source>
        <translation>„Über mich“ oder den Bericht zeigen</translation>
    </message>
    <message>
        <source>Plan a break afterwards</source>
        <translation>Danach eine Pause einplanen</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Einkaufen</translation>
    </message>
    <message>
        <source>Write a shopping list</source>
        <translation>Einkaufszettel schreiben</translation>
    </message>
    <message>
        <source>Choose a quiet time</source>
        <translation>Eine ruhige Zeit wählen</translation>
    </message>
    <message>
        <source>Pack headphones</source>
        <translation>Kopfhörer einpacken</translation>
    </message>
    <message>
        <source>Take bags with you</source>
        <translation>Taschen mitnehmen</translation>
    </message>
    <message>
        <source>Packing list for on the go</source>
        <translation>Packliste für unterwegs</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Phone and charger</source>
        <translation>Handy und Ladegerät</translation>
    </message>
    <message>
        <source>Wallet or ticket</source>
        <translation>Geldbörse oder Fahrkarte</translation>
    </message>
    <message>
        <source>Bottle of water</source>
        <translation>Flasche Wasser</translation>
    </message>
    <message>
        <source>Snack</source>
        <translation>Snack</translation>
    </message>
    <message>
        <source>Medication</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>Sensory emergency kit</source>
        <translation>Notfallset für die Sinne</translation>
    </message>
    <message>
        <source>Headphones or earplugs</source>
        <translation>Kopfhörer oder Ohrstöpsel</translation>
    </message>
    <message>
        <source>Sunglasses or cap</source>
        <translation>Sonnenbrille oder Kappe</translation>
    </message>
    <message>
        <source>Stim toy or fidget</source>
        <translation>Stim-Spielzeug oder Fidget</translation>
    </message>
    <message>
        <source>Something soft or a familiar smell</source>
        <translation>Etwas Weiches oder ein vertrauter Geruch</translation>
    </message>
    <message>
        <source>Chewing gum or something to chew</source>
        <translation>Kaugummi oder etwas zum Kauen</translation>
    </message>
    <message>
        <source>Communication cards (in the app)</source>
        <translation>Kommunikationskarten (in der App)</translation>
    </message>
    <message>
        <source>Packing for a trip</source>
        <translation>Packen für eine Reise</translation>
    </message>
    <message>
        <source>Clothes for every day</source>
        <translation>Kleidung für jeden Tag</translation>
    </message>
    <message>
        <source>Sleepwear</source>
        <translation>Schlafsachen</translation>
    </message>
    <message>
        <source>Toiletries</source>
        <translation>Waschsachen</translation>
    </message>
    <message>
        <source>Chargers</source>
        <translation>Ladegeräte</translation>
    </message>
    <message>
        <source>Headphones</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>Comfort object</source>
        <translation>Lieblingsgegenstand zum Trösten</translation>
    </message>
    <message>
        <source>Tickets and documents</source>
        <translation>Tickets und Dokumente</translation>
    </message>
    <message>
        <source>Plan the way there</source>
        <translation>Den Weg planen</translation>
    </message>
    <message>
        <source>Write down questions</source>
        <translation>Fragen aufschreiben</translation>
    </message>
    <message numerus="yes">
        <source>%n step(s)</source>
        <translation>
            <numerusform>%n Schritt</numerusform>
            <numerusform>%n Schritte</numerusform>
        </translation>
    </message>
    <message>
        <source>Add your own items</source>
        <translation>Füge deine eigenen Punkte hinzu</translation>
    </message>
    <message>
        <source>Add your own steps</source>
        <translation>Füge deine eigenen Schritte hinzu</translation>
    </message>
</context>
<context>
    <name>RoutinesPageComponent</name>
    <message>
        <source>Routines and checklists</source>
        <translation>Routinen und Checklisten</translation>
    </message>
    <message>
        <source>No steps yet</source>
        <translation>Noch keine Schritte</translation>
    </message>
    <message>
        <source>%1 of %2 ticked off today</source>
        <translation>%1 von %2 heute abgehakt</translation>
    </message>
    <message>
        <source>%1 of %2 steps done today</source>
        <translation>%1 von %2 Schritten heute erledigt</translation>
    </message>
    <message>
        <source>New checklist</source>
        <translation>Neue Checkliste</translation>
    </message>
    <message>
        <source>New routine</source>
        <translation>Neue Routine</translation>
    </message>
    <message>
        <source>Name of the checklist</source>
        <translation>Name der Checkliste</translation>
    </message>
    <message>
        <source>Name of the routine</source>
        <translation>Name der Routine</translation>
    </message>
    <message>
        <source>Routines are fixed sequences of small steps, checklists help you not to forget anything, e.g. when packing. Ticking them off helps you to keep track and to start. Ticks are reset every day.</source>
        <translation>Routinen sind feste Abläufe aus kleinen Schritten, Checklisten helfen dir, nichts zu vergessen, z. B. beim Packen. Das Abhaken hilft dir, den Überblick zu behalten und anzufangen. Die Haken werden jeden Tag zurückgesetzt.</translation>
    </message>
    <message>
        <source>Unnamed routine</source>
        <translation>Routine ohne Namen</translation>
    </message>
    <message>
        <source>Reminder at %1</source>
        <translation>Erinnerung um %1</translation>
    </message>
    <message>
        <source>Routines</source>
        <translation>Routinen</translation>
    </message>
    <message>
        <source>Checklists</source>
        <translation>Checklisten</translation>
    </message>
    <message>
        <source>New routine or checklist</source>
        <translation>Neue Routine oder Checkliste</translation>
    </message>
    <message>
        <source>What do you want to create?</source>
        <translation>Was möchtest du anlegen?</translation>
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
    <message>
        <source>Unlock with fingerprint</source>
        <translation>Mit Fingerabdruck entsperren</translation>
    </message>
    <message>
        <source>The PIN could not be saved, so the PIN stays as it was. The disk may be full or not writable.</source>
        <translation>Die PIN konnte nicht gespeichert werden, die PIN bleibt darum, wie sie war. Vielleicht ist der Datenträger voll oder nicht beschreibbar.</translation>
    </message>
</context>
<context>
    <name>SensoryProfilePageComponent</name>
    <message>
        <source>Sensory profile</source>
        <translation>Sinnesprofil</translation>
    </message>
    <message>
        <source>Every person perceives stimuli differently. Here you can note down for each sense how it is for you. This helps you and others to understand you better. You can add the profile to &quot;About me&quot; and to the report.</source>
        <translation>Jeder Mensch nimmt Reize anders wahr. Hier kannst du für jeden Sinn notieren, wie es bei dir ist. Das hilft dir und anderen, dich besser zu verstehen. Du kannst das Profil zu „Über mich“ und zum Bericht hinzufügen.</translation>
    </message>
    <message>
        <source>What is difficult? What helps?</source>
        <translation>Was ist schwierig? Was hilft?</translation>
    </message>
    <message>
        <source>Notes on %1</source>
        <translation>Notizen zu %1</translation>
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
    <message>
        <source>Sync between computers</source>
        <translation>Zwischen Computern abgleichen</translation>
    </message>
</context>
<context>
    <name>SharedInformationPageComponent</name>
    <message>
        <source>Shared information</source>
        <translation>Geteilte Informationen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Tovelin cannot start: the lock file %1 in the data folder cannot be used (%2). Without it a second start could change the same data at the same time.</source>
        <translation>Tovelin kann nicht starten: Die Sperrdatei %1 im Datenordner lässt sich nicht verwenden (%2). Ohne sie könnte ein zweiter Start dieselben Daten gleichzeitig ändern.</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file has a second name elsewhere, a hard link</source>
        <translation>die Datei hat anderswo einen zweiten Namen, einen harten Link</translation>
    </message>
    <message>
        <source>the file belongs to another user</source>
        <translation>die Datei gehört einem anderen Benutzer</translation>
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
    <name>StartSmallCards</name>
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
    <name>SyncLibrary</name>
    <message>
        <source>The file holds data that Tovelin does not accept.</source>
        <translation>Die Datei enthält Daten, die Tovelin nicht annimmt.</translation>
    </message>
    <message>
        <source>This computer&apos;s file was written by a newer version of Tovelin. Please update Tovelin here.</source>
        <translation>Die Datei dieses Computers wurde von einer neueren Version von Tovelin geschrieben. Bitte aktualisiere Tovelin hier.</translation>
    </message>
    <message>
        <source>This computer&apos;s file does not open with the sync password. Please use the same password on all computers.</source>
        <translation>Die Datei dieses Computers lässt sich mit dem Abgleich-Passwort nicht öffnen. Bitte nutze auf allen Computern dasselbe Passwort.</translation>
    </message>
    <message>
        <source>This computer&apos;s file is damaged or incomplete. It is left out until that computer writes it again.</source>
        <translation>Die Datei dieses Computers ist beschädigt oder unvollständig. Sie wird ausgelassen, bis dieser Computer sie neu schreibt.</translation>
    </message>
    <message>
        <source>The sync folder cannot be found. Please check that it is there or choose it again.</source>
        <translation>Der Abgleich-Ordner wurde nicht gefunden. Bitte prüfe, ob es ihn gibt, oder wähle ihn erneut.</translation>
    </message>
    <message>
        <source>Tovelin may not read the sync folder. Please check its permissions.</source>
        <translation>Tovelin darf den Abgleich-Ordner nicht lesen. Bitte prüfe seine Berechtigungen.</translation>
    </message>
    <message>
        <source>This computer&apos;s file changed while it was read. It is read again at the next sync.</source>
        <translation>Die Datei dieses Computers hat sich beim Lesen geändert. Sie wird beim nächsten Abgleich erneut gelesen.</translation>
    </message>
    <message>
        <source>The other computers&apos; changes could not be saved here. Nothing was changed.</source>
        <translation>Die Änderungen der anderen Computer konnten hier nicht gespeichert werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This computer&apos;s file could not be made.</source>
        <translation>Die Datei dieses Computers konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Tovelin may not write into the sync folder. Please check its permissions.</source>
        <translation>Tovelin darf nicht in den Abgleich-Ordner schreiben. Bitte prüfe seine Berechtigungen.</translation>
    </message>
    <message>
        <source>Tovelin could not write its file into the sync folder. Is the disk full?</source>
        <translation>Tovelin konnte seine Datei nicht in den Abgleich-Ordner schreiben. Ist der Datenträger voll?</translation>
    </message>
    <message>
        <source>Please enter the sync password.</source>
        <translation>Bitte gib das Abgleich-Passwort ein.</translation>
    </message>
    <message>
        <source>This profile was a copy of the profile on another computer. It now has a name of its own in the sync folder.</source>
        <translation>Dieses Profil war eine Kopie des Profils auf einem anderen Computer. Es hat jetzt im Abgleich-Ordner einen eigenen Namen.</translation>
    </message>
    <message>
        <source>The sync password could not be read from the secret store. Please enter it again.</source>
        <translation>Das Abgleich-Passwort konnte nicht aus dem Passwortspeicher gelesen werden. Bitte gib es noch einmal ein.</translation>
    </message>
    <message>
        <source>The secret store did not keep the password. It is kept only while Tovelin runs.</source>
        <translation>Der Passwortspeicher hat das Passwort nicht aufgenommen. Es wird nur aufbewahrt, solange Tovelin läuft.</translation>
    </message>
    <message>
        <source>The password could not be removed from the secret store.</source>
        <translation>Das Passwort konnte nicht aus dem Passwortspeicher entfernt werden.</translation>
    </message>
</context>
<context>
    <name>SyncPageComponent</name>
    <message>
        <source>Sync between computers</source>
        <translation>Zwischen Computern abgleichen</translation>
    </message>
    <message>
        <source>This folder cannot be used. Please choose an existing folder.</source>
        <translation>Dieser Ordner kann nicht verwendet werden. Bitte wähle einen vorhandenen Ordner.</translation>
    </message>
    <message>
        <source>Please choose a password with at least 8 characters.</source>
        <translation>Bitte wähle ein Passwort mit mindestens 8 Zeichen.</translation>
    </message>
    <message>
        <source>The two passwords are not the same.</source>
        <translation>Die beiden Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Keep this profile in step on your computers through a folder that they share, for example one that Syncthing or Nextcloud carries, or a USB stick. Each computer writes its own file into it, and everything in the folder is encrypted with the sync password.</source>
        <translation>Halte dieses Profil auf deinen Computern über einen gemeinsamen Ordner auf dem gleichen Stand, zum Beispiel einen, den Syncthing oder Nextcloud überträgt, oder einen USB-Stick. Jeder Computer schreibt seine eigene Datei hinein, und alles im Ordner ist mit dem Abgleich-Passwort verschlüsselt.</translation>
    </message>
    <message>
        <source>Sync this profile</source>
        <translation>Dieses Profil abgleichen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Path of the sync folder</source>
        <translation>Pfad des Abgleich-Ordners</translation>
    </message>
    <message>
        <source>Sync folder</source>
        <translation>Abgleich-Ordner</translation>
    </message>
    <message>
        <source>Choose folder…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Use this folder</source>
        <translation>Diesen Ordner verwenden</translation>
    </message>
    <message>
        <source>Sync password</source>
        <translation>Abgleich-Passwort</translation>
    </message>
    <message>
        <source>The sync password is set. It is kept only while Tovelin runs.</source>
        <translation>Das Abgleich-Passwort ist gesetzt. Es wird nur aufbewahrt, solange Tovelin läuft.</translation>
    </message>
    <message>
        <source>Please enter the sync password. Use the same password on all computers.</source>
        <translation>Bitte gib das Abgleich-Passwort ein. Nutze auf allen Computern dasselbe Passwort.</translation>
    </message>
    <message>
        <source>Sync password (at least 8 characters)</source>
        <translation>Abgleich-Passwort (mindestens 8 Zeichen)</translation>
    </message>
    <message>
        <source>Repeat the sync password</source>
        <translation>Abgleich-Passwort wiederholen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Passwort setzen</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Name of this computer</source>
        <translation>Name dieses Computers</translation>
    </message>
    <message>
        <source>Syncing…</source>
        <translation>Wird abgeglichen…</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Noch nicht abgeglichen.</translation>
    </message>
    <message>
        <source>Last sync: %1</source>
        <translation>Letzter Abgleich: %1</translation>
    </message>
    <message>
        <source>Other computers</source>
        <translation>Andere Computer</translation>
    </message>
    <message>
        <source>No other computer has written into this folder yet.</source>
        <translation>Noch kein anderer Computer hat in diesen Ordner geschrieben.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, last wrote %2</source>
        <translation>%1, zuletzt geschrieben %2</translation>
    </message>
    <message>
        <source>Choose the sync folder</source>
        <translation>Abgleich-Ordner wählen</translation>
    </message>
    <message>
        <source>The sync password is set and kept in this computer&apos;s secret store.</source>
        <translation>Das Abgleich-Passwort ist gesetzt und im Passwortspeicher dieses Computers aufbewahrt.</translation>
    </message>
    <message>
        <source>Remember the password on this computer</source>
        <translation>Passwort auf diesem Computer merken</translation>
    </message>
    <message>
        <source>No secret store answers on this desktop, so the password cannot be remembered.</source>
        <translation>Auf diesem Desktop antwortet kein Passwortspeicher, daher kann sich Tovelin das Passwort nicht merken.</translation>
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
    <message>
        <source>This day is still ahead. Please choose today or an earlier day.</source>
        <translation>Dieser Tag liegt noch vor dir. Bitte wähle heute oder einen früheren Tag.</translation>
    </message>
    <message>
        <source>Please choose a day from 1 January 2000 on.</source>
        <translation>Bitte wähle einen Tag ab dem 1. Januar 2000.</translation>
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
    <name>TrustedSharePageComponent</name>
    <message>
        <source>About me</source>
        <translation>Über mich</translation>
    </message>
    <message>
        <source>Sensory profile</source>
        <translation>Sinnesprofil</translation>
    </message>
    <message>
        <source>What helps me (overload card)</source>
        <translation>Was mir hilft (Überlastungskarte)</translation>
    </message>
    <message>
        <source>Communication cards</source>
        <translation>Kommunikationskarten</translation>
    </message>
    <message>
        <source>Last week in numbers</source>
        <translation>Letzte Woche in Zahlen</translation>
    </message>
    <message>
        <source>Well-being of the last 30 days</source>
        <translation>Wohlbefinden der letzten 30 Tage</translation>
    </message>
    <message>
        <source>Plan for the next 7 days</source>
        <translation>Plan für die nächsten 7 Tage</translation>
    </message>
    <message>
        <source>Share with trusted people</source>
        <translation>Mit Vertrauenspersonen teilen</translation>
    </message>
    <message>
        <source>For %1, created on %2</source>
        <translation>Für %1, erstellt am %2</translation>
    </message>
    <message>
        <source>Created on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>My senses</source>
        <translation>Meine Sinne</translation>
    </message>
    <message>
        <source>What helps me when it gets too much</source>
        <translation>Was mir hilft, wenn es zu viel wird</translation>
    </message>
    <message>
        <source>My communication cards</source>
        <translation>Meine Kommunikationskarten</translation>
    </message>
    <message>
        <source>Days with entries</source>
        <translation>Tage mit Einträgen</translation>
    </message>
    <message>
        <source>Good days</source>
        <translation>Gute Tage</translation>
    </message>
    <message>
        <source>Difficult days</source>
        <translation>Schwierige Tage</translation>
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
        <source>%1: %2 instead of %3 of 10</source>
        <translation>%1: %2 statt %3 von 10</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>No entries in this week.</source>
        <translation>Keine Einträge in dieser Woche.</translation>
    </message>
    <message>
        <source>Stronger triggers than usual</source>
        <translation>Stärkere Auslöser als sonst</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Keine Einträge in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Nothing planned.</source>
        <translation>Nichts geplant.</translation>
    </message>
    <message>
        <source>Information from %1</source>
        <translation>Informationen von %1</translation>
    </message>
    <message>
        <source>Shared information</source>
        <translation>Geteilte Informationen</translation>
    </message>
    <message>
        <source>Please choose a password with at least 8 characters.</source>
        <translation>Bitte wähle ein Passwort mit mindestens 8 Zeichen.</translation>
    </message>
    <message>
        <source>shared</source>
        <translation>geteilt</translation>
    </message>
    <message>
        <source>Could not create the file.</source>
        <translation>Die Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The file was saved. Send it to the person and tell them the password: %1</source>
        <translation>Die Datei wurde gespeichert. Schick sie der Person und sag ihr das Passwort: %1</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The password is not correct or the file is damaged.</source>
        <translation>Das Passwort stimmt nicht, oder die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Create a file for people you trust, e.g. parents, your partner or your therapist. The file is protected with a password and can be opened in any browser. Nothing is uploaded, you send the file yourself.</source>
        <translation>Erstelle eine Datei für Menschen, denen du vertraust, z. B. Eltern, deine Partnerin oder deinen Partner oder deine Therapeutin. Die Datei ist mit einem Passwort geschützt und lässt sich in jedem Browser öffnen. Nichts wird hochgeladen, du verschickst die Datei selbst.</translation>
    </message>
    <message>
        <source>What do you want to share?</source>
        <translation>Was möchtest du teilen?</translation>
    </message>
    <message>
        <source>For whom? (optional)</source>
        <translation>Für wen? (optional)</translation>
    </message>
    <message>
        <source>E.g. Mum, Dr. Miller</source>
        <translation>Z. B. Mama, Dr. Müller</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Tell the password in a different way than the file, e.g. in person or by text message. Without the password nobody can read the file - not even Tovelin.</source>
        <translation>Sag das Passwort auf einem anderen Weg als die Datei, z. B. persönlich oder per SMS. Ohne das Passwort kann niemand die Datei lesen – nicht einmal Tovelin.</translation>
    </message>
    <message>
        <source>Create protected file</source>
        <translation>Geschützte Datei erstellen</translation>
    </message>
    <message>
        <source>Did you get such a file?</source>
        <translation>Hast du so eine Datei bekommen?</translation>
    </message>
    <message>
        <source>You can open it in a browser or here in Tovelin.</source>
        <translation>Du kannst sie in einem Browser oder hier in Tovelin öffnen.</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm)</source>
        <translation>Webseiten (*.html *.htm)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save protected file</source>
        <translation>Geschützte Datei speichern</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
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
    <message>
        <source>This file asks for far more work to open than the files Tovelin writes, so it is not opened.</source>
        <translation>Diese Datei verlangt zum Öffnen weit mehr Rechenarbeit als die Dateien, die Tovelin schreibt, und wird darum nicht geöffnet.</translation>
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
    <message>
        <source>Course per day</source>
        <translation>Verlauf pro Tag</translation>
    </message>
    <message>
        <source>Well-being: 100 % = very good, 0 % = very bad.</source>
        <translation>Wohlbefinden: 100 % = sehr gut, 0 % = sehr schlecht.</translation>
    </message>
    <message>
        <source>Show more entries (%1 of %2 shown)</source>
        <translation>Weitere Einträge zeigen (%1 von %2 gezeigt)</translation>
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
    <message>
        <source>Show more entries (%1 of %2 shown)</source>
        <translation>Weitere Einträge zeigen (%1 von %2 gezeigt)</translation>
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
    <message>
        <source>Show more entries (%1 of %2 shown)</source>
        <translation>Weitere Einträge zeigen (%1 von %2 gezeigt)</translation>
    </message>
</context>
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Tovelin Viewer</source>
        <translation>Tovelin-Betrachter</translation>
    </message>
</context>
<context>
    <name>WeekReviewPageComponent</name>
    <message>
        <source>Week review</source>
        <translation>Wochenrückblick</translation>
    </message>
    <message>
        <source>Previous week</source>
        <translation>Vorherige Woche</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Next week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Your week at a glance</source>
        <translation>Deine Woche auf einen Blick</translation>
    </message>
    <message>
        <source>Your best day: %1</source>
        <translation>Dein bester Tag: %1</translation>
    </message>
    <message>
        <source>For the coming week: what helps you</source>
        <translation>Für die kommende Woche: was dir hilft</translation>
    </message>
    <message>
        <source>Good days: well-being of at least 62 %. Difficult days: at most 37 %. This is only a rough overview, every week is different.</source>
        <translation>Gute Tage: Wohlbefinden von mindestens 62 %. Schwierige Tage: höchstens 37 %. Das ist nur ein grober Überblick, jede Woche ist anders.</translation>
    </message>
</context>
<context>
    <name>WeekStrip</name>
    <message>
        <source>no entry</source>
        <translation>kein Eintrag</translation>
    </message>
    <message>
        <source>well-being %1 %</source>
        <translation>Wohlbefinden %1 %</translation>
    </message>
</context>
<context>
    <name>WelcomePageComponent</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Show this page on startup</source>
        <translation>Diese Seite beim Start zeigen</translation>
    </message>
</context>
</TS>
