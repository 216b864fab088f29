<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Text</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>%1 IN TURN %2</source>
        <translation>%1 IN ZUG %2</translation>
    </message>
    <message>
        <source>The score table could not be written:
%1</source>
        <translation>Die Punktetabelle konnte nicht geschrieben werden:
%1</translation>
    </message>
    <message>
        <source>LOST UNITS</source>
        <translation>VERLORENE EINHEITEN</translation>
    </message>
    <message>
        <source>DESTROYED ENEMY UNITS</source>
        <translation>VERNICHTETE FEINDE</translation>
    </message>
    <message>
        <source>CLICK TO CONTINUE</source>
        <translation>KLICKEN ZUM FORTFAHREN</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.

Open this file in a web browser:
%1</source>
        <translation>Die Hilfeseite konnte nicht geöffnet werden: Es fehlt ein Programm, das sie zeigt.

Öffnen Sie diese Datei in einem Webbrowser:
%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>LOADING...</source>
        <translation>LADEN...</translation>
    </message>
    <message>
        <source>BEST PERFORMANCE WITH RESOLUTION 800x600  </source>
        <translation>AM BESTEN IN DER AUFLÖSUNG 800x600  </translation>
    </message>
    <message>
        <source>Cannot load the picture file
%1</source>
        <translation>Die Bilddatei kann nicht geladen werden:
%1</translation>
    </message>
    <message>
        <source>CADET</source>
        <translation>KADETT</translation>
    </message>
    <message>
        <source>CAPTAIN</source>
        <translation>KAPITÄN</translation>
    </message>
    <message>
        <source>ADMIRAL</source>
        <translation>ADMIRAL</translation>
    </message>
    <message>
        <source>SELECT DIFFICULTY LEVEL</source>
        <translation>SCHWIERIGKEIT WÄHLEN</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Keelhaven TUTORIAL</source>
        <translation>Keelhaven TUTORIAL</translation>
    </message>
    <message>
        <source>Keelhaven - Stormwake   TUTORIAL</source>
        <translation>Keelhaven - Stormwake   TUTORIAL</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ENDE</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the mission?</source>
        <translation>Wollen Sie die Mission wirklich verlassen?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the game?</source>
        <translation>Wollen Sie das Spiel wirklich beenden?</translation>
    </message>
    <message>
        <source>HQ</source>
        <translation>HQ</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Panzer</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>CLICK ANY ROW TO SELECT UNIT FOR PURCHASING</source>
        <translation>EINE ZEILE ANKLICKEN, UM DIE EINHEIT ZU KAUFEN</translation>
    </message>
    <message>
        <source>CURRENT AMOUNT OF PRODUCTION POINTS</source>
        <translation>VORHANDENE PRODUKTIONSPUNKTE</translation>
    </message>
    <message>
        <source>PRODUCTION POINTS:</source>
        <translation>PRODUKTION:</translation>
    </message>
    <message>
        <source>PURCHASE</source>
        <translation>KAUFEN</translation>
    </message>
    <message>
        <source>PURCHASE SELECTED UNIT</source>
        <translation>GEWÄHLTE EINHEIT KAUFEN</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>ENTF.</translation>
    </message>
    <message>
        <source>REMOVE SELECTED UNIT FROM THE LIST</source>
        <translation>GEWÄHLTE EINHEIT AUS DER LISTE NEHMEN</translation>
    </message>
    <message>
        <source>Types of purchase restrictions in current mission</source>
        <translation>Kaufbeschränkungen dieser Mission</translation>
    </message>
    <message>
        <source>RESTRICTION:</source>
        <translation>EINSCHRÄNKUNG:</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>FINISH PURCHASING AND BACK TO BATTLE</source>
        <translation>KAUF BEENDEN, ZURÜCK ZUR SCHLACHT</translation>
    </message>
    <message>
        <source>GENERATING NAMES...</source>
        <translation>NAMEN WERDEN VERGEBEN...</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO  </source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>TAC</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>END THE TURN FOR ALL UNITS STILL TO ACT?</source>
        <translation>DEN ZUG FÜR ALLE ÜBRIGEN EINHEITEN BEENDEN?</translation>
    </message>
    <message>
        <source>HQ Window</source>
        <translation>Hauptquartier</translation>
    </message>
    <message>
        <source>Switch to Strategic/Tactical view</source>
        <translation>Strategische/taktische Ansicht</translation>
    </message>
    <message>
        <source>PP: 0</source>
        <translation>PP: 0</translation>
    </message>
    <message>
        <source>Production Points</source>
        <translation>Produktionspunkte</translation>
    </message>
    <message>
        <source>Current cursor X coordinate</source>
        <translation>X-Koordinate des Zeigers</translation>
    </message>
    <message>
        <source>Current cursor Y coordinate</source>
        <translation>Y-Koordinate des Zeigers</translation>
    </message>
    <message>
        <source>STAND</source>
        <translation>HALT</translation>
    </message>
    <message>
        <source>Unit stands and turns on radar</source>
        <translation>Einheit bleibt stehen und schaltet das Radar ein</translation>
    </message>
    <message>
        <source>REPAIR</source>
        <translation>REPAR.</translation>
    </message>
    <message>
        <source>Repair unit</source>
        <translation>Einheit reparieren</translation>
    </message>
    <message>
        <source>END TURN</source>
        <translation>ZUGENDE</translation>
    </message>
    <message>
        <source>STAND for every unit still to act</source>
        <translation>HALT für alle übrigen Einheiten</translation>
    </message>
    <message>
        <source>PP: </source>
        <translation>PP: </translation>
    </message>
    <message>
        <source> Yes</source>
        <translation> Ja</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein</translation>
    </message>
    <message>
        <source>SELECTED: </source>
        <translation>GEWÄHLT: </translation>
    </message>
    <message>
        <source>SAVE GAME</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>SAVE THE CURRENT GAME</source>
        <translation>DAS SPIEL SPEICHERN</translation>
    </message>
    <message>
        <source>Save the game as:</source>
        <translation>Spiel speichern unter:</translation>
    </message>
    <message>
        <source>Turn %1, line %2: the rules refuse the order %3 (%4).</source>
        <translation>Zug %1, Zeile %2: Die Regeln weisen den Befehl %3 ab (%4).</translation>
    </message>
    <message>
        <source>Turn %1: the rules refuse to buy a unit of class %2.</source>
        <translation>Zug %1: Die Regeln weisen den Kauf einer Einheit der Klasse %2 ab.</translation>
    </message>
    <message>
        <source>Turn %1: the game parts from the recorded one (digest %2, recorded %3).</source>
        <translation>Zug %1: Das Spiel weicht vom aufgezeichneten ab (Prüfsumme %2, aufgezeichnet %3).</translation>
    </message>
    <message>
        <source>Turn %1: the mission ends otherwise than recorded.</source>
        <translation>Zug %1: Die Mission endet anders als aufgezeichnet.</translation>
    </message>
    <message>
        <source>HALL OF FAME</source>
        <translation>RUHMESHALLE</translation>
    </message>
    <message>
        <source>DEATH MATCH</source>
        <translation>ENDKAMPF</translation>
    </message>
    <message>
        <source>DEATH-MATCH SCORE TABLE</source>
        <translation>PUNKTE: ENDKAMPF</translation>
    </message>
    <message>
        <source>MISSION</source>
        <translation>MISSION</translation>
    </message>
    <message>
        <source>MISSION SCORE TABLE</source>
        <translation>PUNKTE: MISSIONEN</translation>
    </message>
    <message>
        <source>CAMPAIGN</source>
        <translation>KAMPAGNE</translation>
    </message>
    <message>
        <source>CAMPAIGN SCORE TABLE</source>
        <translation>PUNKTE: KAMPAGNEN</translation>
    </message>
    <message>
        <source>CLEAR TABLE</source>
        <translation>TABELLE LEEREN</translation>
    </message>
    <message>
        <source>SUBMIT YOUR SCORE TO THE WEB</source>
        <translation>PUNKTE INS NETZ SENDEN</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>MEDAILS</source>
        <translation>ORDEN</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>RANK</source>
        <translation>RANG</translation>
    </message>
    <message>
        <source>TURN</source>
        <translation>ZUG</translation>
    </message>
    <message>
        <source>NATION</source>
        <translation>NATION</translation>
    </message>
    <message>
        <source>DIFFICULTY</source>
        <translation>SCHWIERIGKEIT</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>LADEN</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>Cannot delete %1
%2</source>
        <translation>%1 kann nicht gelöscht werden
%2</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>TON</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>VOLUME</source>
        <translation>LAUTSTÄRKE</translation>
    </message>
    <message>
        <source>PAUSE SPEED</source>
        <translation>PAUSENTEMPO</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>ANZEIGE</translation>
    </message>
    <message>
        <source>FULL SCREEN</source>
        <translation>VOLLBILD</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>FENSTER</translation>
    </message>
    <message>
        <source>SCALING</source>
        <translation>SKALIERUNG</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>EINPASSEN</translation>
    </message>
    <message>
        <source>WHOLE MULTIPLES</source>
        <translation>GANZE VIELFACHE</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>SPIEL</translation>
    </message>
    <message>
        <source>CLASSIC</source>
        <translation>KLASSISCH</translation>
    </message>
    <message>
        <source>ENHANCED</source>
        <translation>ERWEITERT</translation>
    </message>
    <message>
        <source>AUTOSAVE</source>
        <translation>AUTOSPEICHERN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>ENHANCED: progress lines, your own hits, the shooter shown, reasons and more help</source>
        <translation>ERWEITERT: Fortschritt, eigene Treffer, der Schütze, Gründe und mehr Hilfe</translation>
    </message>
    <message>
        <source>CLASSIC: every screen exactly as the game&apos;s rules draw it</source>
        <translation>KLASSISCH: jeder Bildschirm genau nach den Spielregeln</translation>
    </message>
    <message>
        <source>CLASSIC OR ENHANCED?</source>
        <translation>KLASSISCH ODER ERWEITERT?</translation>
    </message>
    <message>
        <source>OPTIONS changes this at any time.</source>
        <translation>Unter OPTIONEN jederzeit änderbar.</translation>
    </message>
    <message>
        <source>SCORE SUBMISSION</source>
        <translation>PUNKTE SENDEN</translation>
    </message>
    <message>
        <source>to the</source>
        <translation>an die</translation>
    </message>
    <message>
        <source>SEND (VIA E-MAIL)</source>
        <translation>SENDEN (PER E-MAIL)</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>LEEREN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> Problems with sending mail? The mail opens in your desktop&apos;s e-mail program (xdg-email): set one as your default mail client </source>
        <translation> Probleme beim Senden? Die Mail öffnet sich im E-Mail-Programm des Desktops (xdg-email): Richten Sie eines als Standard ein </translation>
    </message>
    <message>
        <source>MISSION:</source>
        <translation>MISSION:</translation>
    </message>
    <message>
        <source>MAJOR VICTORY</source>
        <translation>GROSSER SIEG</translation>
    </message>
    <message>
        <source>VICTORY</source>
        <translation>SIEG</translation>
    </message>
    <message>
        <source>MINOR VICTORY</source>
        <translation>KLEINER SIEG</translation>
    </message>
    <message>
        <source>LEVEL:</source>
        <translation>STUFE:</translation>
    </message>
    <message>
        <source>PURCHASE NEW UNITS</source>
        <translation>NEUE EINHEITEN KAUFEN</translation>
    </message>
    <message>
        <source>TUTORIAL</source>
        <translation>TUTORIAL</translation>
    </message>
    <message>
        <source>TO THE GAME WINDOW</source>
        <translation>ZUM SPIELFENSTER</translation>
    </message>
    <message>
        <source> QUICK HELP </source>
        <translation> KURZHILFE </translation>
    </message>
    <message>
        <source> MOVE UNIT </source>
        <translation> EINHEIT BEWEGEN </translation>
    </message>
    <message>
        <source> LEFTCLICK </source>
        <translation> LINKSKLICK </translation>
    </message>
    <message>
        <source> RIGHTCLICK </source>
        <translation> RECHTSKLICK </translation>
    </message>
    <message>
        <source> FIRE </source>
        <translation> FEUERN </translation>
    </message>
    <message>
        <source> GROUP MOVE </source>
        <translation> GRUPPE BEWEGEN </translation>
    </message>
    <message>
        <source> DRAG (LEFTCLICK)</source>
        <translation> ZIEHEN (LINKS)</translation>
    </message>
    <message>
        <source>( All units in area are ready for move )</source>
        <translation>( Alle Einheiten im Bereich sind bereit )</translation>
    </message>
    <message>
        <source>Cannot set up the mission:
%1</source>
        <translation>Die Mission lässt sich nicht aufstellen:
%1</translation>
    </message>
    <message>
        <source>SELECT GAME:</source>
        <translation>SPIEL WÄHLEN:</translation>
    </message>
    <message>
        <source>GAME OBJECTIVE FOR SELECTED MISSION</source>
        <translation>ZIEL DER GEWÄHLTEN MISSION</translation>
    </message>
    <message>
        <source>SELECT GAME</source>
        <translation>SPIEL WÄHLEN</translation>
    </message>
    <message>
        <source>OBJECTIVE:</source>
        <translation>ZIEL:</translation>
    </message>
    <message>
        <source>OBJECTIVE 2:</source>
        <translation>ZIEL 2:</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>ZEIT:</translation>
    </message>
    <message>
        <source>NUMBER OF GAME TURNS FOR SELECTED MISSION</source>
        <translation>ZAHL DER ZÜGE DER GEWÄHLTEN MISSION</translation>
    </message>
    <message>
        <source>RESOURCE:</source>
        <translation>MITTEL:</translation>
    </message>
    <message>
        <source>AMOUNT OF PRODUCTION POINTS FOR SELECTED MISSION</source>
        <translation>PRODUKTIONSPUNKTE DER GEWÄHLTEN MISSION</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>ENEMY SIDE</source>
        <translation>FEINDLICHE SEITE</translation>
    </message>
    <message>
        <source>HUMAN</source>
        <translation>MENSCH</translation>
    </message>
    <message>
        <source>PLAYER SIDE</source>
        <translation>SEITE DES SPIELERS</translation>
    </message>
    <message>
        <source>BACK TO MENU</source>
        <translation>ZUM MENÜ</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>SPIEL STARTEN</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>DEATH MATCH:</source>
        <translation>ENDKAMPF:</translation>
    </message>
    <message>
        <source>CAMPAIGN:</source>
        <translation>KAMPAGNE:</translation>
    </message>
    <message>
        <source> CLASSIC BATTLESHIP GAME </source>
        <translation> KLASSISCHES SCHIFFE VERSENKEN </translation>
    </message>
    <message>
        <source> STORMWAKE GAME </source>
        <translation> STORMWAKE </translation>
    </message>
    <message>
        <source>WELCOME TO THE STORMWAKE TUTORIAL</source>
        <translation>WILLKOMMEN ZUM TUTORIAL VON STORMWAKE</translation>
    </message>
    <message>
        <source>WE&apos;LL EXPLAIN BASIC GAME CONCEPTS</source>
        <translation>WIR ERKLÄREN DIE GRUNDZÜGE DES SPIELS</translation>
    </message>
    <message>
        <source>BY COMPARING THE GAME WITH THE CLASSIC </source>
        <translation>IM VERGLEICH MIT DEM KLASSISCHEN </translation>
    </message>
    <message>
        <source>BATTLESHIP GAME</source>
        <translation>SCHIFFE VERSENKEN</translation>
    </message>
    <message>
        <source> KH:STORMWAKE </source>
        <translation> KH:STORMWAKE </translation>
    </message>
    <message>
        <source>DIFFERS FROM THE</source>
        <translation>UNTERSCHEIDET SICH VOM</translation>
    </message>
    <message>
        <source>IN THE FOLLOWING:</source>
        <translation>SO:</translation>
    </message>
    <message>
        <source> UNITS OF BOTH PLAYERS ARE ON THE SAME MAP (GRID) </source>
        <translation> DIE EINHEITEN BEIDER SEITEN STEHEN AUF EINER KARTE </translation>
    </message>
    <message>
        <source> UNITS (SHIPS, PLANES, SUBMARINES)  CAN MOVE </source>
        <translation> EINHEITEN (SCHIFFE, FLUGZEUGE, U-BOOTE) BEWEGEN SICH </translation>
    </message>
    <message>
        <source> UNITS CAN DISCOVER ENEMY UNITS BY USING RADAR </source>
        <translation> EINHEITEN FINDEN DEN FEIND MIT DEM RADAR </translation>
    </message>
    <message>
        <source> KEYS:  N NEXT UNIT   S STAND   R REPAIR   T STR/TAC   H HQ   E END OF TURN </source>
        <translation> TASTEN:  N NÄCHSTE   S HALT   R REPARIEREN   T STR/TAK   H HQ   E ZUGENDE </translation>
    </message>
    <message>
        <source> ARROWS SCROLL THE MAP   F1 HELP   TAB, ENTER, SPACE: BUTTONS   ESC: BACK </source>
        <translation> PFEILE: KARTE   F1 HILFE   TAB, ENTER, LEER: KNÖPFE   ESC: ZURÜCK </translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>KARTE</translation>
    </message>
    <message>
        <source>IN CLASSIC BATTLESHIPS, YOUR SHIPS AND </source>
        <translation>BEIM KLASSISCHEN SPIEL STEHEN IHRE </translation>
    </message>
    <message>
        <source>ENEMY SHIPS ARE PLACED ON 2 DIFFERENT</source>
        <translation>UND DIE FEINDLICHEN SCHIFFE AUF 2</translation>
    </message>
    <message>
        <source>MAPS (10x10 GRID)</source>
        <translation>KARTEN (10x10 FELDER)</translation>
    </message>
    <message>
        <source>IN STORMWAKE, ALL SHIPS ARE PLACED</source>
        <translation>IN STORMWAKE STEHEN ALLE SCHIFFE</translation>
    </message>
    <message>
        <source>ON THE SAME MAP (GRID FROM 18x18 TO 96x96)</source>
        <translation>AUF EINER KARTE (18x18 BIS 96x96 FELDER)</translation>
    </message>
    <message>
        <source>MOVING UNITS</source>
        <translation>BEWEGUNG</translation>
    </message>
    <message>
        <source>IN CLASSIC BATTLESHIPS </source>
        <translation>BEIM KLASSISCHEN SPIEL </translation>
    </message>
    <message>
        <source>SHIPS CAN NOT MOVE</source>
        <translation>BEWEGEN SICH DIE SCHIFFE NICHT</translation>
    </message>
    <message>
        <source>IN STORMWAKE</source>
        <translation>IN STORMWAKE</translation>
    </message>
    <message>
        <source>SHIPS, PLANES AND SUBS  CAN MOVE</source>
        <translation>FAHREN SCHIFFE, FLUGZEUGE, U-BOOTE</translation>
    </message>
    <message>
        <source>FINDING ENEMY</source>
        <translation>DEN FEIND FINDEN</translation>
    </message>
    <message>
        <source>YOU CAN OPEN FIRE (MAKE SOME FIELD VISIBLE)</source>
        <translation>KÖNNEN SIE ÜBERALL FEUERN (UND FELDER AUFDECKEN)</translation>
    </message>
    <message>
        <source>ANYWHERE ON THE ENEMY&apos;S MAP</source>
        <translation>AUF DER KARTE DES FEINDES</translation>
    </message>
    <message>
        <source>YOUR UNITS DISCOVER ENEMY BY TURNING</source>
        <translation>IHRE EINHEITEN FINDEN DEN FEIND,</translation>
    </message>
    <message>
        <source>THEIR RADAR ON (AND MAKING FIELDS </source>
        <translation>WENN SIE DAS RADAR EINSCHALTEN (DAS </translation>
    </message>
    <message>
        <source>AROUND THEM VISIBLE, LIKE REAL SHIPS) </source>
        <translation>DIE FELDER RINGSUM AUFDECKT) </translation>
    </message>
    <message>
        <source>WHEN UNIT DISCOVERS ENEMY, </source>
        <translation>HAT EINE EINHEIT DEN FEIND ENTDECKT, </translation>
    </message>
    <message>
        <source>IT CAN OPEN FIRE</source>
        <translation>KANN SIE FEUERN</translation>
    </message>
    <message>
        <source>RADAR OFF</source>
        <translation>RADAR AUS</translation>
    </message>
    <message>
        <source>OPEN FIELDS       REMAIN OPEN (VISIBLE)</source>
        <translation>OFFENE FELDER     BLEIBEN OFFEN (SICHTBAR)</translation>
    </message>
    <message>
        <source>TILL THE END OF THE GAME</source>
        <translation>BIS ZUM ENDE DES SPIELS</translation>
    </message>
    <message>
        <source>BLUE SHIPS AFTER MOVING</source>
        <translation>BLAUE SCHIFFE NACH DER FAHRT</translation>
    </message>
    <message>
        <source> WITH THEIR RADAR ON</source>
        <translation> MIT EINGESCHALTETEM RADAR</translation>
    </message>
    <message>
        <source>AFTER THE END OF TURN,</source>
        <translation>NACH DEM ENDE DES ZUGS</translation>
    </message>
    <message>
        <source>RADAR RANGES ARE DISABLED</source>
        <translation>ERLÖSCHEN DIE RADARBEREICHE</translation>
    </message>
    <message>
        <source> OPEN (VISIBLE) FIELDS ARE DISABLED OR </source>
        <translation> OFFENE (SICHTBARE) FELDER ERLÖSCHEN ODER </translation>
    </message>
    <message>
        <source> BECOME INVISIBLE AT THE END OF GAME TURN </source>
        <translation> WERDEN AM ENDE DES ZUGS UNSICHTBAR </translation>
    </message>
    <message>
        <source> GAME TURN </source>
        <translation> SPIELZUG </translation>
    </message>
    <message>
        <source> START OF GAME TURN</source>
        <translation> BEGINN DES SPIELZUGS</translation>
    </message>
    <message>
        <source> START OF PLAYER PHASE</source>
        <translation> BEGINN DER SPIELERPHASE</translation>
    </message>
    <message>
        <source>Player moves unit </source>
        <translation>Spieler bewegt Einheit </translation>
    </message>
    <message>
        <source>Unit turns radar on </source>
        <translation>Einheit schaltet Radar ein </translation>
    </message>
    <message>
        <source>Player opens fire to the enemy </source>
        <translation>Spieler feuert auf den Feind </translation>
    </message>
    <message>
        <source> When player moves all his units, </source>
        <translation> Hat der Spieler alle Einheiten bewegt, </translation>
    </message>
    <message>
        <source> END OF PLAYER PHASE</source>
        <translation> ENDE DER SPIELERPHASE</translation>
    </message>
    <message>
        <source> All radar ranges are disabled and</source>
        <translation> Alle Radarbereiche erlöschen und</translation>
    </message>
    <message>
        <source> START OF ENEMY (PC) PHASE</source>
        <translation> BEGINN DER FEINDPHASE (PC)</translation>
    </message>
    <message>
        <source> Enemy (PC) manage his units the same way as player does </source>
        <translation> Der Feind (PC) führt seine Einheiten wie der Spieler </translation>
    </message>
    <message>
        <source> END OF ENEMY (PC) PHASE</source>
        <translation> ENDE DER FEINDPHASE (PC)</translation>
    </message>
    <message>
        <source> END OF GAME TURN</source>
        <translation> ENDE DES SPIELZUGS</translation>
    </message>
    <message>
        <source> VICTORY </source>
        <translation> SIEG </translation>
    </message>
    <message>
        <source>  DEPENDING OF THE MISSION TYPE, you are victorious when you achieve the following  </source>
        <translation>  JE NACH MISSIONSART siegen Sie, wenn Sie Folgendes erreichen  </translation>
    </message>
    <message>
        <source> MISSION TYPE </source>
        <translation> MISSIONSART </translation>
    </message>
    <message>
        <source> VICTORY CONDITIONS</source>
        <translation> SIEGBEDINGUNGEN</translation>
    </message>
    <message>
        <source> Conquer all enemy major ports</source>
        <translation> Alle feindlichen Großhäfen erobern</translation>
    </message>
    <message>
        <source> All MAJOR enemy ports must be under your control (blue color)</source>
        <translation> Alle feindlichen GROSSHÄFEN müssen Ihnen gehören (blau)</translation>
    </message>
    <message>
        <source> Defend your ports</source>
        <translation> Ihre Häfen verteidigen</translation>
    </message>
    <message>
        <source> At the end of last turn all yours MAJOR ports must be still yours</source>
        <translation> Am Ende des letzten Zugs müssen Ihre GROSSHÄFEN noch Ihnen gehören</translation>
    </message>
    <message>
        <source> Destroy specific enemy ships</source>
        <translation> Bestimmte Feindschiffe versenken</translation>
    </message>
    <message>
        <source> Till the end of last turn you must destroy given number of enemy ships </source>
        <translation> Bis zum letzten Zug müssen Sie die verlangte Zahl Feindschiffe versenken </translation>
    </message>
    <message>
        <source> Secure convoy to the friendly port </source>
        <translation> Geleitzug in den eigenen Hafen bringen </translation>
    </message>
    <message>
        <source> Till the end of last turn you must put your transport ships in the given port</source>
        <translation> Bis zum letzten Zug müssen Ihre Transporter im genannten Hafen sein</translation>
    </message>
    <message>
        <source> Eliminate all enemy units </source>
        <translation> Alle Feindeinheiten vernichten </translation>
    </message>
    <message>
        <source> You must destroy all enemy ships, planes and artillery till the end of the last turn</source>
        <translation> Bis zum letzten Zug müssen alle Feindschiffe, Flugzeuge und Geschütze fallen</translation>
    </message>
    <message>
        <source>  FOR DETAIL INFORMATION, GO TO THE MAIN HELP  </source>
        <translation>  GENAUERES STEHT IN DER HILFE  </translation>
    </message>
    <message>
        <source>CARRIERS</source>
        <translation>FLUGZEUGTRÄGER</translation>
    </message>
    <message>
        <source>BATTLESHIPS</source>
        <translation>SCHLACHTSCHIFFE</translation>
    </message>
    <message>
        <source>CRUISERS</source>
        <translation>KREUZER</translation>
    </message>
    <message>
        <source>DESTROYERS</source>
        <translation>ZERSTÖRER</translation>
    </message>
    <message>
        <source>FREGATES/CORVETES/BOATS</source>
        <translation>FREGATTEN/KORVETTEN/BOOTE</translation>
    </message>
    <message>
        <source>SUBMARINES</source>
        <translation>U-BOOTE</translation>
    </message>
    <message>
        <source>AIR FORCE</source>
        <translation>LUFTWAFFE</translation>
    </message>
    <message>
        <source>TRANSPORTERS</source>
        <translation>TRANSPORTER</translation>
    </message>
    <message>
        <source>Purchase new units</source>
        <translation>Neue Einheiten kaufen</translation>
    </message>
    <message>
        <source>OBJECTIVE</source>
        <translation>ZIEL</translation>
    </message>
    <message>
        <source>Mission objective, victory conditions, quick help</source>
        <translation>Missionsziel, Siegbedingungen, Kurzhilfe</translation>
    </message>
    <message>
        <source>ORDER OF BATTLE</source>
        <translation>GLIEDERUNG</translation>
    </message>
    <message>
        <source>DESTROYED UNITS</source>
        <translation>VERLUSTE</translation>
    </message>
    <message>
        <source>List of friendly/enemy destroyed units</source>
        <translation>Eigene und feindliche Verluste</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>EXIT TO MENU</source>
        <translation>ZUM MENÜ</translation>
    </message>
    <message>
        <source>QUIT THE GAME AND BACK TO MENU</source>
        <translation>SPIEL VERLASSEN, ZURÜCK ZUM MENÜ</translation>
    </message>
    <message>
        <source>EXIT TO DESKTOP</source>
        <translation>ZUM DESKTOP</translation>
    </message>
    <message>
        <source>RETURN TO GAME</source>
        <translation>ZURÜCK INS SPIEL</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>FEUER</translation>
    </message>
    <message>
        <source>ARMOR</source>
        <translation>PANZER</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>SONAR</source>
        <translation>SONAR</translation>
    </message>
    <message>
        <source>NEW MISSION</source>
        <translation>NEUE MISSION</translation>
    </message>
    <message>
        <source>NEW CAMPAIGN</source>
        <translation>NEUE KAMPAGNE</translation>
    </message>
    <message>
        <source>LOAD GAME</source>
        <translation>SPIEL LADEN</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ÜBER</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>RESUME LAST GAME</source>
        <translation>LETZTES SPIEL</translation>
    </message>
    <message>
        <source>Enter your nick-name</source>
        <translation>Ihr Spitzname</translation>
    </message>
    <message>
        <source>This name will appear on Stormwake web score page</source>
        <translation>Dieser Name steht auf der Punkteseite von Stormwake</translation>
    </message>
    <message>
        <source>Enter your contact e-mail (optional)</source>
        <translation>Ihre E-Mail-Adresse (freiwillig)</translation>
    </message>
    <message>
        <source>If you want to contact with other players</source>
        <translation>Falls Sie mit anderen Spielern Kontakt wünschen</translation>
    </message>
    <message>
        <source>Submit:</source>
        <translation>Senden:</translation>
    </message>
    <message>
        <source>Choose the score table you want to send</source>
        <translation>Wählen Sie die zu sendende Punktetabelle</translation>
    </message>
    <message>
        <source>Add comment:</source>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>Comment regarding the score or the game</source>
        <translation>Bemerkung zu den Punkten oder zum Spiel</translation>
    </message>
    <message>
        <source>Keelhaven team will check your score and</source>
        <translation>Das Keelhaven-Team prüft Ihre Punkte und</translation>
    </message>
    <message>
        <source>publish your results within 1-3 days</source>
        <translation>veröffentlicht sie in 1 bis 3 Tagen</translation>
    </message>
    <message>
        <source>NAME OF THE CURRENT MISSION</source>
        <translation>NAME DER MISSION</translation>
    </message>
    <message>
        <source>NAME OF THE CURRENT CAMPAIGN</source>
        <translation>NAME DER KAMPAGNE</translation>
    </message>
    <message>
        <source>MISSION GOAL </source>
        <translation>MISSIONSZIEL </translation>
    </message>
    <message>
        <source>VICTORY CONDITIONS FOR CURRENT MISSION</source>
        <translation>SIEGBEDINGUNGEN DER MISSION</translation>
    </message>
    <message>
        <source>RESTRICTION FOR PURCHASING NEW UNITS</source>
        <translation>EINSCHRÄNKUNG BEIM KAUF NEUER EINHEITEN</translation>
    </message>
    <message>
        <source>NUMBER OF PRODUCTION POINTS</source>
        <translation>ZAHL DER PRODUKTIONSPUNKTE</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>SALDO OF ALL PREVIOUS MISSION SCORES IN CURRENT CAMPAIGN</source>
        <translation>SUMME DER BISHERIGEN MISSIONSPUNKTE DER KAMPAGNE</translation>
    </message>
    <message>
        <source>main</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>move</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>to select unit</source>
        <translation>Einheit wählen</translation>
    </message>
    <message>
        <source>to select destination</source>
        <translation>Ziel wählen</translation>
    </message>
    <message>
        <source>to select area (rectangle)</source>
        <translation>Bereich wählen</translation>
    </message>
    <message>
        <source>find enemy</source>
        <translation>Feind finden</translation>
    </message>
    <message>
        <source>radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>game turn</source>
        <translation>Spielzug</translation>
    </message>
    <message>
        <source>and discovers enemy ship </source>
        <translation>und entdeckt ein Feindschiff </translation>
    </message>
    <message>
        <source>victory</source>
        <translation>Sieg</translation>
    </message>
    <message>
        <source>to select target and fire</source>
        <translation>Ziel wählen und feuern</translation>
    </message>
    <message>
        <source> close help </source>
        <translation> Hilfe zu </translation>
    </message>
    <message>
        <source> to select target and fire </source>
        <translation> Ziel wählen und feuern </translation>
    </message>
    <message>
        <source> that will be the end of player&apos;s phase</source>
        <translation> endet die Phase des Spielers</translation>
    </message>
    <message>
        <source> all discovered enemy units become invisible</source>
        <translation> entdeckte Feinde werden unsichtbar</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>IM BROWSER ÖFFNEN</translation>
    </message>
    <message>
        <source>The help page could not be read:
%1</source>
        <translation>Die Hilfeseite konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>Keelhaven  help</source>
        <translation>Keelhaven  Hilfe</translation>
    </message>
    <message>
        <source>AUTOSAVE TURN %1</source>
        <translation>AUTOMATISCH ZUG %1</translation>
    </message>
    <message>
        <source>DELETE THE SAVED GAME %1, TURN %2? (%3)</source>
        <translation>DAS GESPEICHERTE SPIEL %1, ZUG %2, LÖSCHEN? (%3)</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>SPRACHE</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>MARKINGS</source>
        <translation>MARKIERUNG</translation>
    </message>
    <message>
        <source>COLOUR-SAFE</source>
        <translation>FARBSICHER</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>EDITOR</translation>
    </message>
    <message>
        <source>SHORE BATTERIES: %1</source>
        <translation>KÜSTENBATTERIEN: %1</translation>
    </message>
    <message>
        <source>MISSION CHART</source>
        <translation>EINSATZDIAGRAMM</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Zug</translation>
    </message>
    <message>
        <source>REPLAYS</source>
        <translation>AUFZEICHNUNGEN</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>BESCHÄDIGT</translation>
    </message>
    <message>
        <source>ENDED EARLY</source>
        <translation>VORZEITIG BEENDET</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>VERLASSEN</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>ERGEBNIS</translation>
    </message>
    <message>
        <source>TURNS</source>
        <translation>ZÜGE</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ABSPIELEN</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>UMBENENNEN</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTIEREN</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>That name cannot be used or is taken.</source>
        <translation>Dieser Name ist unbrauchbar oder schon vergeben.</translation>
    </message>
    <message>
        <source>Delete the replay %1?</source>
        <translation>Die Aufzeichnung %1 löschen?</translation>
    </message>
    <message>
        <source>THE UNITED STATES</source>
        <translation>DEN VEREINIGTEN STAATEN</translation>
    </message>
    <message>
        <source>GERMANY</source>
        <translation>DEUTSCHLAND</translation>
    </message>
    <message>
        <source>GREAT BRITAIN</source>
        <translation>GROSSBRITANNIEN</translation>
    </message>
    <message>
        <source>JAPAN</source>
        <translation>JAPAN</translation>
    </message>
    <message>
        <source>TWO PLAYERS</source>
        <translation>ZWEI SPIELER</translation>
    </message>
    <message>
        <source>THIS SCREEN</source>
        <translation>DIESER BILDSCHIRM</translation>
    </message>
    <message>
        <source>MISSION OVER: %1</source>
        <translation>MISSION VORBEI: %1</translation>
    </message>
    <message>
        <source>ADMIRAL OF %1</source>
        <translation>ADMIRAL VON %1</translation>
    </message>
    <message>
        <source>DEFEAT</source>
        <translation>NIEDERLAGE</translation>
    </message>
    <message>
        <source>%1: YOUR TURN</source>
        <translation>%1: IHR ZUG</translation>
    </message>
    <message>
        <source>WHERE THE SHIPS OF THE OBJECTIVE WERE REPORTED</source>
        <translation>WO DIE SCHIFFE DES ZIELS GEMELDET WURDEN</translation>
    </message>
    <message>
        <source>PP %1: each unit lost costs 14% of its price. No purchase until sinkings and ports bring the points up to a unit&apos;s price.</source>
        <translation>PP %1: Jede verlorene Einheit kostet 14% ihres Preises. Kein Kauf, bis Versenkungen und Häfen die Punkte auf den Preis einer Einheit bringen.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>WATCH</source>
        <translation>ZUSEHEN</translation>
    </message>
    <message>
        <source>%1 PLAYS: PLEASE WAIT</source>
        <translation>%1 SPIELT: BITTE WARTEN</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>NETZWERK</translation>
    </message>
    <message>
        <source>WAITING FOR THE OTHER ADMIRAL ON PORT %1</source>
        <translation>WARTE AUF DEN ANDEREN ADMIRAL AUF PORT %1</translation>
    </message>
    <message>
        <source>CONNECTING TO %1:%2</source>
        <translation>VERBINDE MIT %1:%2</translation>
    </message>
    <message>
        <source>THE NETWORK GAME IS OVER.
%1</source>
        <translation>DAS NETZWERKSPIEL IST VORBEI.
%1</translation>
    </message>
    <message>
        <source>TWO PLAYERS: NETWORK</source>
        <translation>ZWEI SPIELER: NETZWERK</translation>
    </message>
    <message>
        <source>HOST A GAME</source>
        <translation>EIN SPIEL ERÖFFNEN</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>ANY</source>
        <translation>BELIEBIG</translation>
    </message>
    <message>
        <source>THIS MACHINE ONLY</source>
        <translation>NUR DIESER RECHNER</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>ERÖFFNEN</translation>
    </message>
    <message>
        <source>JOIN A GAME</source>
        <translation>EINEM SPIEL BEITRETEN</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>RECHNER[:PORT]</translation>
    </message>
    <message>
        <source>JOIN</source>
        <translation>BEITRETEN</translation>
    </message>
    <message>
        <source>NO SUCH MISSION</source>
        <translation>KEINE SOLCHE MISSION</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>COMPUTER</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLES</translation>
    </message>
    <message>
        <source>CHART</source>
        <translation>DIAGRAMM</translation>
    </message>
    <message>
        <source>INSTANT</source>
        <translation>SOFORT</translation>
    </message>
    <message>
        <source>THAT IS NOT AN ADDRESS: TYPE HOST OR HOST:PORT</source>
        <translation>DAS IST KEINE ADRESSE: RECHNER ODER RECHNER:PORT EINGEBEN</translation>
    </message>
    <message>
        <source>%1. turn</source>
        <translation>%1. Zug</translation>
    </message>
    <message>
        <source>This replay is of %1, which this catalogue does not hold.</source>
        <translation>Diese Aufzeichnung ist von %1, das dieser Katalog nicht enthält.</translation>
    </message>
    <message>
        <source>The data folder %1 is missing.</source>
        <translation>Der Datenordner %1 fehlt.</translation>
    </message>
    <message>
        <source>Cannot start scenario %1:
%2</source>
        <translation>Szenario %1 kann nicht beginnen:
%2</translation>
    </message>
    <message>
        <source>The replay stops.
%1</source>
        <translation>Die Aufzeichnung bricht ab.
%1</translation>
    </message>
    <message>
        <source>The replay ends here: the game was stopped before its end.</source>
        <translation>Die Aufzeichnung endet hier: Das Spiel wurde vor seinem Ende angehalten.</translation>
    </message>
    <message>
        <source>The replay ends here: the player left the mission.</source>
        <translation>Die Aufzeichnung endet hier: Der Spieler hat die Mission verlassen.</translation>
    </message>
    <message>
        <source>Cannot play the replay %1:
%2</source>
        <translation>Die Aufzeichnung %1 kann nicht abgespielt werden:
%2</translation>
    </message>
    <message>
        <source>The scenario pack is installed in %1.</source>
        <translation>Das Szenariopaket ist in %1 installiert.</translation>
    </message>
    <message>
        <source>The scenario pack is refused:
%1</source>
        <translation>Das Szenariopaket wird abgewiesen:
%1</translation>
    </message>
    <message>
        <source>the record has no title</source>
        <translation>der Eintrag hat keinen Titel</translation>
    </message>
    <message>
        <source>the campaign lists no missions</source>
        <translation>die Kampagne nennt keine Missionen</translation>
    </message>
    <message>
        <source>key %1 is not a mission of the pack</source>
        <translation>Schlüssel %1 ist keine Mission des Pakets</translation>
    </message>
    <message>
        <source>key %1 (%2) is played by another nation than the campaign&apos;s</source>
        <translation>Schlüssel %1 (%2) spielt eine andere Nation als die Kampagne</translation>
    </message>
    <message>
        <source>the player and the computer are the same nation</source>
        <translation>Spieler und Computer sind dieselbe Nation</translation>
    </message>
    <message>
        <source>the player has no forces</source>
        <translation>der Spieler hat keine Streitkräfte</translation>
    </message>
    <message>
        <source>holds more than 4 units</source>
        <translation>hat mehr als 4 Einheiten</translation>
    </message>
    <message>
        <source>fixed position %1 is not open sea</source>
        <translation>die feste Position %1 ist keine offene See</translation>
    </message>
    <message>
        <source>the player has too few ships of class %1 for the fixed positions</source>
        <translation>der Spieler hat zu wenige Schiffe der Klasse %1 für die festen Positionen</translation>
    </message>
    <message>
        <source>the objective is to conquer major ports, but the computer has none</source>
        <translation>Ziel ist, Haupthäfen zu erobern, aber der Computer hat keinen</translation>
    </message>
    <message>
        <source>the objective is to defend %1 major ports, but the player has %2</source>
        <translation>Ziel ist, %1 Haupthäfen zu halten, aber der Spieler hat %2</translation>
    </message>
    <message>
        <source>turn thresholds must satisfy Major &lt;= Victory &lt;= Minor</source>
        <translation>die Zuggrenzen müssen Major &lt;= Victory &lt;= Minor erfüllen</translation>
    </message>
    <message>
        <source>the computer has %1 of class %2, the objective asks %3</source>
        <translation>der Computer hat %1 der Klasse %2, das Ziel verlangt %3</translation>
    </message>
    <message>
        <source>the key %1 or its computer block (key + 1) is another record&apos;s</source>
        <translation>der Schlüssel %1 oder sein Computerblock (Schlüssel + 1) gehört einem anderen Eintrag</translation>
    </message>
    <message>
        <source>The pack cannot be played: %1</source>
        <translation>Das Paket kann nicht gespielt werden: %1</translation>
    </message>
    <message>
        <source>WATCH needs the game&apos;s window</source>
        <translation>ZUSEHEN braucht das Spielfenster</translation>
    </message>
    <message>
        <source>The mission cannot start: %1</source>
        <translation>Die Mission kann nicht beginnen: %1</translation>
    </message>
    <message>
        <source>UNITED STATES</source>
        <translation>VEREINIGTE STAATEN</translation>
    </message>
    <message>
        <source>port %1 at %2 has no sea beside it</source>
        <translation>Hafen %1 bei %2 hat kein Meer daneben</translation>
    </message>
    <message>
        <source>no entry zone for nation %1</source>
        <translation>keine Eintrittszone für Nation %1</translation>
    </message>
    <message>
        <source>entry zone %1 has %2 cells of land or outside the map</source>
        <translation>Eintrittszone %1 hat %2 Felder Land oder außerhalb der Karte</translation>
    </message>
    <message>
        <source>the map has no zones for the computer opponent (AUTO ZONES places them)</source>
        <translation>die Karte hat keine Zonen für den Computergegner (AUTO-ZONEN setzt sie)</translation>
    </message>
    <message>
        <source>zone %1 links to zone %2, which is not a map zone</source>
        <translation>Zone %1 verweist auf Zone %2, die keine Kartenzone ist</translation>
    </message>
    <message>
        <source>zone %1 has no links</source>
        <translation>Zone %1 hat keine Verbindungen</translation>
    </message>
    <message>
        <source>port zone %1 names port %2, which is not on the map</source>
        <translation>Hafenzone %1 nennt Hafen %2, der nicht auf der Karte ist</translation>
    </message>
    <message>
        <source>zone %1 reaches beyond the map</source>
        <translation>Zone %1 reicht über die Karte hinaus</translation>
    </message>
    <message>
        <source>PACK</source>
        <translation>PAKET</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SICHERN</translation>
    </message>
    <message>
        <source>PLAY THIS</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>BALANCE</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>WIEDER</translation>
    </message>
    <message>
        <source>SEA</source>
        <translation>MEER</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>LAND</translation>
    </message>
    <message>
        <source>MAJOR PORT</source>
        <translation>HAUPTHAFEN</translation>
    </message>
    <message>
        <source>NO PORT</source>
        <translation>KEIN HAFEN</translation>
    </message>
    <message>
        <source>MARKER</source>
        <translation>MARKE</translation>
    </message>
    <message>
        <source>NO MARKER</source>
        <translation>KEINE MARKE</translation>
    </message>
    <message>
        <source>AUTO ZONES</source>
        <translation>AUTO-ZONEN</translation>
    </message>
    <message>
        <source>ENTRY HUMAN</source>
        <translation>EINTRITT MENSCH</translation>
    </message>
    <message>
        <source>ENTRY PC</source>
        <translation>EINTRITT PC</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>+ ZONE</source>
        <translation>+ ZONE</translation>
    </message>
    <message>
        <source>- ZONE</source>
        <translation>- ZONE</translation>
    </message>
    <message>
        <source>LINK</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>OPEN a map</source>
        <translation>Eine Karte ÖFFNEN</translation>
    </message>
    <message>
        <source>Map %1 cannot be opened: %2</source>
        <translation>Karte %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Map %1 opened as the pack&apos;s map %2</source>
        <translation>Karte %1 als Karte %2 des Pakets geöffnet</translation>
    </message>
    <message>
        <source>REGION</source>
        <translation>REGION</translation>
    </message>
    <message>
        <source>ZONE: press a zone and drag it. + ZONE: a click adds one, linked to the two nearest. LINK: click a zone, then the zone to link it to (again: the link goes).</source>
        <translation>ZONE: eine Zone drücken und ziehen. + ZONE: ein Klick fügt eine hinzu, verbunden mit den zwei nächsten. VERBINDEN: eine Zone klicken, dann die zu verbindende (nochmals: die Verbindung geht).</translation>
    </message>
    <message>
        <source>VS PC</source>
        <translation>GEGEN</translation>
    </message>
    <message>
        <source>RESOURCE (PP):</source>
        <translation>MITTEL (PP):</translation>
    </message>
    <message>
        <source>1 conquer the enemy major ports</source>
        <translation>1 die feindlichen Haupthäfen erobern</translation>
    </message>
    <message>
        <source>2 defend your major ports</source>
        <translation>2 die eigenen Haupthäfen halten</translation>
    </message>
    <message>
        <source>3 eliminate ships of a class</source>
        <translation>3 Schiffe einer Klasse versenken</translation>
    </message>
    <message>
        <source>4 escort ships to a port</source>
        <translation>4 Schiffe in einen Hafen geleiten</translation>
    </message>
    <message>
        <source>5 destroy all enemy units</source>
        <translation>5 alle feindlichen Einheiten vernichten</translation>
    </message>
    <message>
        <source>6 destroy transporters</source>
        <translation>6 Transporter vernichten</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>GROSS</translation>
    </message>
    <message>
        <source>VICT.</source>
        <translation>SIEG</translation>
    </message>
    <message>
        <source>MINOR</source>
        <translation>KLEIN</translation>
    </message>
    <message>
        <source>CLASS</source>
        <translation>KLASSE</translation>
    </message>
    <message>
        <source>COUNT</source>
        <translation>ANZAHL</translation>
    </message>
    <message>
        <source>FORCES:</source>
        <translation>KRÄFTE:</translation>
    </message>
    <message>
        <source>+ HUMAN</source>
        <translation>+ MENSCH</translation>
    </message>
    <message>
        <source>+ PC</source>
        <translation>+ PC</translation>
    </message>
    <message>
        <source>CLEAR LAST</source>
        <translation>LETZTE WEG</translation>
    </message>
    <message>
        <source>FIXED SHIP</source>
        <translation>FESTES SCHIFF</translation>
    </message>
    <message>
        <source>a click on the map: a fixed start of the class above</source>
        <translation>ein Klick auf die Karte: fester Start der Klasse oben</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>AUTOR</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>LICENCE</source>
        <translation>LIZENZ</translation>
    </message>
    <message>
        <source>RECORDS IN THEIR ORDER (* in the campaign):</source>
        <translation>EINTRÄGE IN IHRER FOLGE (* in der Kampagne):</translation>
    </message>
    <message>
        <source>+ MISSION</source>
        <translation>+ MISSION</translation>
    </message>
    <message>
        <source>+ MISSION: the pack has room for no more records</source>
        <translation>+ MISSION: das Paket hat keinen Platz für weitere Einträge</translation>
    </message>
    <message>
        <source>+ CAMPAIGN</source>
        <translation>+ KAMPAGNE</translation>
    </message>
    <message>
        <source>- RECORD</source>
        <translation>- EINTRAG</translation>
    </message>
    <message>
        <source>- RECORD: a pack keeps one record at least</source>
        <translation>- EINTRAG: ein Paket behält mindestens einen Eintrag</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>HOCH</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>RUNTER</translation>
    </message>
    <message>
        <source>IN CAMPAIGN</source>
        <translation>IN KAMPAGNE</translation>
    </message>
    <message>
        <source>IN CAMPAIGN: make the campaign with + CAMPAIGN first; a campaign is not put in one</source>
        <translation>IN KAMPAGNE: zuerst die Kampagne mit + KAMPAGNE anlegen; eine Kampagne kommt in keine</translation>
    </message>
    <message>
        <source>+ MISSION ON A NEW MAP</source>
        <translation>+ MISSION AUF NEUER KARTE</translation>
    </message>
    <message>
        <source>No faults: the mission can be played.</source>
        <translation>Keine Fehler: die Mission kann gespielt werden.</translation>
    </message>
    <message>
        <source>ports named %1, %2, ...</source>
        <translation>Häfen heißen %1, %2, ...</translation>
    </message>
    <message>
        <source>%1 (thresholds in%2)</source>
        <translation>%1 (Grenzen in%2)</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>%1%2  %3  (key %4, %5)</source>
        <translation>%1%2  %3  (Schlüssel %4, %5)</translation>
    </message>
    <message>
        <source>campaign</source>
        <translation>Kampagne</translation>
    </message>
    <message>
        <source>mission, map %1</source>
        <translation>Mission, Karte %1</translation>
    </message>
    <message>
        <source>No campaign: + CAMPAIGN makes one of the missions.</source>
        <translation>Keine Kampagne: + KAMPAGNE macht eine aus den Missionen.</translation>
    </message>
    <message>
        <source>CAMPAIGN ORDER: %1</source>
        <translation>KAMPAGNENFOLGE: %1</translation>
    </message>
    <message>
        <source>WATCH: the scripted player plays a mission; choose one of the campaign&apos;s</source>
        <translation>ZUSEHEN: der Skriptspieler spielt eine Mission; wählen Sie eine der Kampagne</translation>
    </message>
    <message>
        <source>+ ZONE: AUTO ZONES first places the entry zones</source>
        <translation>+ ZONE: zuerst setzt AUTO-ZONEN die Eintrittszonen</translation>
    </message>
    <message>
        <source>+ ZONE: the map has all 26 zones</source>
        <translation>+ ZONE: die Karte hat alle 26 Zonen</translation>
    </message>
    <message>
        <source>LINK: zone %1 cannot take a link to zone %2 (five at most, none into an entry zone)</source>
        <translation>VERBINDEN: Zone %1 kann nicht mit Zone %2 verbunden werden (höchstens fünf, keine in eine Eintrittszone)</translation>
    </message>
    <message>
        <source>The entry zones go there at the next AUTO ZONES.</source>
        <translation>Die Eintrittszonen kommen beim nächsten AUTO-ZONEN dorthin.</translation>
    </message>
    <message>
        <source>Entry zones moved; AUTO ZONES placed %1 zones</source>
        <translation>Eintrittszonen verschoben; AUTO-ZONEN setzte %1 Zonen</translation>
    </message>
    <message>
        <source>AUTO ZONES: %1</source>
        <translation>AUTO-ZONEN: %1</translation>
    </message>
    <message>
        <source>AUTO ZONES ...</source>
        <translation>AUTO-ZONEN ...</translation>
    </message>
    <message>
        <source>AUTO ZONES: %1 zones</source>
        <translation>AUTO-ZONEN: %1 Zonen</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gesichert: %1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Gesichert in %1</translation>
    </message>
    <message>
        <source>BALANCE: the pack cannot be saved</source>
        <translation>BALANCE: das Paket kann nicht gesichert werden</translation>
    </message>
    <message>
        <source>BALANCE: choose one of the pack&apos;s missions</source>
        <translation>BALANCE: wählen Sie eine Mission des Pakets</translation>
    </message>
    <message>
        <source>BALANCE: %1</source>
        <translation>BALANCE: %1</translation>
    </message>
    <message>
        <source>BALANCE (20 seeds):</source>
        <translation>BALANCE (20 Startwerte):</translation>
    </message>
    <message>
        <source> %1 %2% won, %3 turns;</source>
        <translation> %1 %2% gewonnen, %3 Züge;</translation>
    </message>
    <message>
        <source>- ZONE: the four entry zones stay (move them instead)</source>
        <translation>- ZONE: die vier Eintrittszonen bleiben (verschieben Sie sie)</translation>
    </message>
    <message>
        <source>- ZONE: first choose a zone with ZONE</source>
        <translation>- ZONE: zuerst eine Zone mit ZONE wählen</translation>
    </message>
    <message>
        <source>Zone %1 taken away; the zones after it moved one number down</source>
        <translation>Zone %1 entfernt; die folgenden Zonen rücken eine Nummer vor</translation>
    </message>
    <message>
        <source>entry zone of nation %1</source>
        <translation>Eintrittszone der Nation %1</translation>
    </message>
    <message>
        <source>port zone of port %1</source>
        <translation>Hafenzone von Hafen %1</translation>
    </message>
    <message>
        <source>zone of %1 x %1 cells</source>
        <translation>Zone von %1 x %1 Feldern</translation>
    </message>
    <message>
        <source>ZONE %1: %2 at %3-%4; links %5</source>
        <translation>ZONE %1: %2 bei %3-%4; Verbindungen %5</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1x%2  map %3  %4</source>
        <translation>%1x%2  Karte %3  %4</translation>
    </message>
    <message>
        <source>PACK HELP</source>
        <translation>PAKETHILFE</translation>
    </message>
    <message>
        <source>Keelhaven Purchase</source>
        <translation>Keelhaven Einkauf</translation>
    </message>
    <message>
        <source>SAVED GAME</source>
        <translation>SPIELSTAND</translation>
    </message>
    <message>
        <source>A NEW MISSION</source>
        <translation>EINE NEUE MISSION</translation>
    </message>
    <message>
        <source>RESUME %1</source>
        <translation>%1 FORTSETZEN</translation>
    </message>
    <message>
        <source>GAME SCALE</source>
        <translation>SPIELGRÖSSE</translation>
    </message>
    <message>
        <source>SAVE THE GAME?</source>
        <translation>DAS SPIEL SPEICHERN?</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>MEHR</translation>
    </message>
    <message>
        <source>GARRISON</source>
        <translation>GARNISON</translation>
    </message>
    <message>
        <source>KINDS</source>
        <translation>ARTEN</translation>
    </message>
    <message>
        <source>artillery of each computer port: hundreds = batteries, the rest the percent chance of one more; drawn from that many kinds</source>
        <translation>Artillerie jedes Computerhafens: Hunderter = Batterien, der Rest die Prozentchance auf eine weitere; aus so vielen Arten</translation>
    </message>
    <message>
        <source>ATTACK PERIOD</source>
        <translation>ANGRIFFSTAKT</translation>
    </message>
    <message>
        <source>DEFEND PORTS</source>
        <translation>HÄFEN HALTEN</translation>
    </message>
    <message>
        <source>the computer attacks the player&apos;s ports every so many turns (0 never); its groups guard its ports</source>
        <translation>der Computer greift die Häfen des Spielers alle so viele Züge an (0 nie); seine Gruppen bewachen seine Häfen</translation>
    </message>
    <message>
        <source>0 none</source>
        <translation>0 keines</translation>
    </message>
    <message>
        <source>PORT 1</source>
        <translation>HAFEN 1</translation>
    </message>
    <message>
        <source>PORT 2</source>
        <translation>HAFEN 2</translation>
    </message>
    <message>
        <source>SHIP NAME 1</source>
        <translation>SCHIFF 1</translation>
    </message>
    <message>
        <source>SHIP NAME 2</source>
        <translation>SCHIFF 2</translation>
    </message>
    <message>
        <source>a name given to one ship of the class at setup; class + 100 names a computer ship</source>
        <translation>ein Name für ein Schiff der Klasse beim Aufbau; Klasse + 100 benennt ein Computerschiff</translation>
    </message>
    <message>
        <source>SCATTER</source>
        <translation>STREUEN</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>HEADING</source>
        <translation>KURS</translation>
    </message>
    <message>
        <source>computer groups of these families start scattered (110 submarines ... 170 carriers, 210 all); the heading of the fixed starts</source>
        <translation>Computergruppen dieser Familien starten verstreut (110 U-Boote ... 170 Träger, 210 alle); der Kurs der festen Starts</translation>
    </message>
    <message>
        <source>OBJECTIVE 2: none</source>
        <translation>ZIEL 2: keines</translation>
    </message>
    <message>
        <source>OBJECTIVE 2: %1 (thresholds in%2)</source>
        <translation>ZIEL 2: %1 (Grenzen in%2)</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>END OF PLAYER PHASE</source>
        <translation>ENDE DER SPIELERPHASE</translation>
    </message>
    <message>
        <source>CLEARING RADAR RANGES</source>
        <translation>RADARBEREICHE WERDEN GELÖSCHT</translation>
    </message>
    <message>
        <source>START OF ENEMY PHASE</source>
        <translation>BEGINN DER FEINDPHASE</translation>
    </message>
    <message>
        <source>ENEMY PHASE</source>
        <translation>FEINDPHASE</translation>
    </message>
    <message>
        <source>END OF ENEMY PHASE</source>
        <translation>ENDE DER FEINDPHASE</translation>
    </message>
    <message>
        <source>New contact: %1</source>
        <translation>Neuer Kontakt: %1</translation>
    </message>
    <message>
        <source>%1     sank at %2-%3</source>
        <translation>%1     gesunken bei %2-%3</translation>
    </message>
    <message>
        <source>%1     destroyed at %2-%3</source>
        <translation>%1     zerstört bei %2-%3</translation>
    </message>
    <message>
        <source>          -under torpedo attack</source>
        <translation>          -unter Torpedoangriff</translation>
    </message>
    <message>
        <source>          -under artillery attack</source>
        <translation>          -unter Artilleriebeschuss</translation>
    </message>
    <message>
        <source>          -under air attack</source>
        <translation>          -unter Luftangriff</translation>
    </message>
    <message>
        <source>          -under port artillery attack</source>
        <translation>          -unter Beschuss der Hafenartillerie</translation>
    </message>
    <message>
        <source>          -underattack</source>
        <translation>          -wird angegriffen</translation>
    </message>
    <message>
        <source>           repaired for %1 armor</source>
        <translation>           um %1 Panzerung repariert</translation>
    </message>
    <message>
        <source>--------------------------End of %1. turn</source>
        <translation>--------------------------Ende von Zug %1</translation>
    </message>
    <message>
        <source>FATAL ERROR LOADING FILE</source>
        <translation>SCHWERER FEHLER BEIM LADEN DER DATEI</translation>
    </message>
    <message>
        <source>You have already placed air unit here.</source>
        <translation>Hier steht bereits eine Lufteinheit.</translation>
    </message>
    <message>
        <source>YOU CANT HAVE MORE UNITS OF THIS TYPE.</source>
        <translation>MEHR EINHEITEN DIESES TYPS SIND NICHT MÖGLICH.</translation>
    </message>
    <message>
        <source>YOUR FLEET IS COMPLETE. THERE IS NO PLACE FOR MORE UNITS.</source>
        <translation>IHRE FLOTTE IST VOLLSTÄNDIG. FÜR WEITERE EINHEITEN IST KEIN PLATZ.</translation>
    </message>
    <message>
        <source>YOU MUST BUY SOMETHING.</source>
        <translation>SIE MÜSSEN ETWAS KAUFEN.</translation>
    </message>
    <message>
        <source>TURN %1</source>
        <translation>ZUG %1</translation>
    </message>
    <message>
        <source>%1. TURN</source>
        <translation>%1. ZUG</translation>
    </message>
    <message>
        <source>%1 TURNS</source>
        <translation>%1 ZÜGE</translation>
    </message>
    <message>
        <source>LAST TURN</source>
        <translation>LETZTER ZUG</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Verbleibend: %1</translation>
    </message>
    <message>
        <source>Major victory: %1 friendly Major Ports</source>
        <translation>Großer Sieg: %1 eigene Großhäfen</translation>
    </message>
    <message>
        <source>Victory: %1 friendly Major Ports</source>
        <translation>Sieg: %1 eigene Großhäfen</translation>
    </message>
    <message>
        <source>Minor victory: %1 friendly Major Ports</source>
        <translation>Kleiner Sieg: %1 eigene Großhäfen</translation>
    </message>
    <message>
        <source>Major victory: %1 escorted ships</source>
        <translation>Großer Sieg: %1 eskortierte Schiffe</translation>
    </message>
    <message>
        <source>Victory: %1 escorted ships</source>
        <translation>Sieg: %1 eskortierte Schiffe</translation>
    </message>
    <message>
        <source>Minor victory: %1 escorted ships</source>
        <translation>Kleiner Sieg: %1 eskortierte Schiffe</translation>
    </message>
    <message>
        <source>MAJOR VICTORY: %1</source>
        <translation>GROSSER SIEG: %1</translation>
    </message>
    <message>
        <source>VICTORY: %1</source>
        <translation>SIEG: %1</translation>
    </message>
    <message>
        <source>MINOR VICTORY: %1</source>
        <translation>KLEINER SIEG: %1</translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <translation>INFORMATION</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>WARNUNG</translation>
    </message>
    <message>
        <source>Air Force deployment is complete.</source>
        <translation>Die Luftwaffe ist aufgestellt.</translation>
    </message>
    <message>
        <source>Continue the mission</source>
        <translation>Setzen Sie die Mission fort</translation>
    </message>
    <message>
        <source>Deploy Air Force units:</source>
        <translation>Lufteinheiten aufstellen:</translation>
    </message>
    <message>
        <source>1. Left click to select plane</source>
        <translation>1. Linksklick wählt ein Flugzeug</translation>
    </message>
    <message>
        <source>2. Left click to deploy on map</source>
        <translation>2. Linksklick setzt es auf die Karte</translation>
    </message>
    <message>
        <source>Check for new updates and missions</source>
        <translation>Neue Versionen und Missionen</translation>
    </message>
    <message>
        <source>Air unit must be placed on</source>
        <translation>Lufteinheiten gehören auf</translation>
    </message>
    <message>
        <source>clear land in radius of 3 squares</source>
        <translation>freies Land bis 3 Felder</translation>
    </message>
    <message>
        <source>around friendly controlled port</source>
        <translation>um einen eigenen Hafen</translation>
    </message>
    <message>
        <source>YOUR NEXT MISSION:</source>
        <translation>IHRE NÄCHSTE MISSION:</translation>
    </message>
    <message>
        <source>OUT OF RESOURCES</source>
        <translation>KEINE MITTEL MEHR</translation>
    </message>
    <message>
        <source>You have liberated</source>
        <translation>Sie haben befreit:</translation>
    </message>
    <message>
        <source>Enemy has conquered</source>
        <translation>Der Feind hat erobert:</translation>
    </message>
    <message>
        <source>There is not any free land area</source>
        <translation>Es gibt kein freies Land</translation>
    </message>
    <message>
        <source>near your ports to deploy planes.</source>
        <translation>nahe Ihren Häfen für Flugzeuge.</translation>
    </message>
    <message>
        <source>Planes can be placed 3 fields around port</source>
        <translation>Flugzeuge bis 3 Felder um einen Hafen</translation>
    </message>
    <message>
        <source>Factories under heavy attack</source>
        <translation>Fabriken unter schwerem Angriff</translation>
    </message>
    <message>
        <source>You cant purchase any ship/plane in this mission.</source>
        <translation>Keine Käufe von Schiffen/Flugzeugen.</translation>
    </message>
    <message>
        <source>Storm ocean</source>
        <translation>Sturm auf See</translation>
    </message>
    <message>
        <source>You cant have subs in this mission.</source>
        <translation>Keine U-Boote in dieser Mission.</translation>
    </message>
    <message>
        <source>Bad airfields on islands.</source>
        <translation>Schlechte Flugfelder auf den Inseln.</translation>
    </message>
    <message>
        <source>You cant have planes in this mission.</source>
        <translation>Keine Flugzeuge in dieser Mission.</translation>
    </message>
    <message>
        <source>Bad weather.</source>
        <translation>Schlechtes Wetter.</translation>
    </message>
    <message>
        <source>You cant have planes or carriers</source>
        <translation>Keine Flugzeuge oder Träger</translation>
    </message>
    <message>
        <source>in this mission</source>
        <translation>in dieser Mission</translation>
    </message>
    <message>
        <source>You dont control any port</source>
        <translation>Sie halten keinen Hafen,</translation>
    </message>
    <message>
        <source>to deploy planes around</source>
        <translation>um Flugzeuge aufzustellen</translation>
    </message>
    <message>
        <source>%1: %2 OF %3</source>
        <translation>%1: %2 VON %3</translation>
    </message>
    <message>
        <source>ENEMY MAJOR PORTS TAKEN</source>
        <translation>EROBERTE FEINDLICHE GROSSHÄFEN</translation>
    </message>
    <message>
        <source>MAJOR PORTS HELD</source>
        <translation>GEHALTENE GROSSHÄFEN</translation>
    </message>
    <message>
        <source>ENEMY %1 SUNK</source>
        <translation>%1 VERSENKT</translation>
    </message>
    <message>
        <source>ESCORTED SHIPS ARRIVED</source>
        <translation>ANGEKOMMENE GELEITSCHIFFE</translation>
    </message>
    <message>
        <source>ENEMY UNITS LEFT: %1</source>
        <translation>FEINDEINHEITEN ÜBRIG: %1</translation>
    </message>
    <message>
        <source>DEFEAT</source>
        <translation>NIEDERLAGE</translation>
    </message>
    <message>
        <source>MINOR VICTORY</source>
        <translation>KLEINER SIEG</translation>
    </message>
    <message>
        <source>VICTORY</source>
        <translation>SIEG</translation>
    </message>
    <message>
        <source>MAJOR VICTORY</source>
        <translation>GROSSER SIEG</translation>
    </message>
    <message>
        <source>MISSION ABORTED</source>
        <translation>MISSION ABGEBROCHEN</translation>
    </message>
    <message>
        <source>RANK: %1</source>
        <translation>RANG: %1</translation>
    </message>
    <message>
        <source>SCORE: %1</source>
        <translation>PUNKTE: %1</translation>
    </message>
    <message>
        <source>FINAL RANK: %1</source>
        <translation>ENDRANG: %1</translation>
    </message>
    <message>
        <source>MISSION SCORE: %1</source>
        <translation>MISSIONSPUNKTE: %1</translation>
    </message>
    <message>
        <source>CURRENT CAMPAIGN SCORE: %1</source>
        <translation>KAMPAGNENPUNKTE BISHER: %1</translation>
    </message>
    <message>
        <source>Conquer all enemy major ports</source>
        <translation>Erobern Sie alle feindlichen Großhäfen</translation>
    </message>
    <message>
        <source>Defend your major ports for %1 turns</source>
        <translation>Halten Sie Ihre Großhäfen %1 Züge lang</translation>
    </message>
    <message>
        <source>Eliminate %1 enemy %2</source>
        <translation>Vernichten Sie %1 %2 des Feindes</translation>
    </message>
    <message>
        <source>Escort your %1 %2 to the Port %3 in %4 turns</source>
        <translation>Geleiten Sie %1 %2 in %4 Zügen nach %3</translation>
    </message>
    <message>
        <source>Destroy all enemy units.</source>
        <translation>Vernichten Sie alle feindlichen Einheiten.</translation>
    </message>
    <message>
        <source>Destroy as many as possible enemy transporters in %1 turns</source>
        <translation>Versenken Sie in %1 Zügen möglichst viele Transporter</translation>
    </message>
    <message>
        <source>%1 FRIENDLY PORTS</source>
        <translation>%1 EIGENE HÄFEN</translation>
    </message>
    <message>
        <source>%1 ESCORTED SHIPS</source>
        <translation>%1 GELEITSCHIFFE</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Our factories are under attack:</source>
        <translation>Unsere Fabriken werden angegriffen:</translation>
    </message>
    <message>
        <source>Storm ocean:</source>
        <translation>Sturm auf See:</translation>
    </message>
    <message>
        <source>No airfields on islands:</source>
        <translation>Keine Flugfelder auf den Inseln:</translation>
    </message>
    <message>
        <source>Bad weather:</source>
        <translation>Schlechtes Wetter:</translation>
    </message>
    <message>
        <source>No purchases in this mission.</source>
        <translation>Keine Käufe in dieser Mission.</translation>
    </message>
    <message>
        <source>Submarines can not operate.</source>
        <translation>U-Boote sind nicht einsetzbar.</translation>
    </message>
    <message>
        <source>Planes can not operate.</source>
        <translation>Flugzeuge sind nicht einsetzbar.</translation>
    </message>
    <message>
        <source>Carriers and planes can not operate</source>
        <translation>Träger und Flugzeuge nicht einsetzbar</translation>
    </message>
    <message>
        <source>MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS</source>
        <translation>KEIN GROSSER SIEG BEI FREIER JAGD</translation>
    </message>
    <message>
        <source>CADET</source>
        <translation>KADETT</translation>
    </message>
    <message>
        <source>CAPTAIN</source>
        <translation>KAPITÄN</translation>
    </message>
    <message>
        <source>ADMIRAL</source>
        <translation>ADMIRAL</translation>
    </message>
    <message>
        <source>Major Port %1</source>
        <translation>Großhafen %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Hafen %1</translation>
    </message>
    <message>
        <source>OBJECTIVE: </source>
        <translation>ZIEL: </translation>
    </message>
    <message>
        <source>OBJECTIVE 1: </source>
        <translation>ZIEL 1: </translation>
    </message>
    <message>
        <source>OBJECTIVE 2: </source>
        <translation>ZIEL 2: </translation>
    </message>
    <message>
        <source>%1 PP</source>
        <translation>%1 PP</translation>
    </message>
    <message>
        <source>Current Campaign Score: %1</source>
        <translation>Kampagnenpunkte bisher: %1</translation>
    </message>
    <message>
        <source>DEATH MATCH</source>
        <translation>ENDKAMPF</translation>
    </message>
    <message>
        <source>GAME OVER. NEXT TIME USE EXIT BUTTON</source>
        <translation>SPIEL VORBEI. BITTE KÜNFTIG MIT BEENDEN VERLASSEN</translation>
    </message>
    <message>
        <source>MISSION OBJECTIVE: Safely escorted ships: %1</source>
        <translation>MISSIONSZIEL: Sicher geleitete Schiffe: %1</translation>
    </message>
    <message>
        <source>TOTAL ACTIVE ENEMY UNITS: %1</source>
        <translation>AKTIVE FEINDEINHEITEN: %1</translation>
    </message>
    <message>
        <source>Cell %1 is taken by %2</source>
        <translation>Feld %1 ist besetzt von %2</translation>
    </message>
    <message>
        <source>%1 is land: %2 cannot go there</source>
        <translation>%1 ist Land: %2 kann nicht dorthin</translation>
    </message>
    <message>
        <source>%1 is out of reach of %2 this turn</source>
        <translation>%1 ist in diesem Zug außer Reichweite von %2</translation>
    </message>
    <message>
        <source>%1 cannot fire at %2</source>
        <translation>%1 kann nicht auf %2 feuern</translation>
    </message>
    <message>
        <source>%1: only its half at %2 is in reach</source>
        <translation>%1: nur die Hälfte bei %2 ist in Reichweite</translation>
    </message>
    <message>
        <source>%1 at %2 is out of reach of %3</source>
        <translation>%1 bei %2 ist außer Reichweite von %3</translation>
    </message>
    <message>
        <source>CELL %1</source>
        <translation>FELD %1</translation>
    </message>
    <message>
        <source>last reported near %1</source>
        <translation>zuletzt gemeldet bei %1</translation>
    </message>
    <message>
        <source>This score table is damaged and was not read: %1. The next entry starts a fresh table; the damaged file is kept as %2.damaged.</source>
        <translation>Diese Punktetabelle ist beschädigt und wurde nicht gelesen: %1. Der nächste Eintrag beginnt eine neue Tabelle; die beschädigte Datei bleibt als %2.damaged erhalten.</translation>
    </message>
    <message>
        <source>DEATH-MATCH: %1</source>
        <translation>ENDKAMPF: %1</translation>
    </message>
    <message>
        <source>MISSION: %1</source>
        <translation>MISSION: %1</translation>
    </message>
    <message>
        <source>CAMPAIGN MISSION: %1</source>
        <translation>KAMPAGNENMISSION: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Death Match Score Table?</source>
        <translation>Die Punktetabelle Endkampf wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Mission Score Table?</source>
        <translation>Die Punktetabelle der Missionen wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Campaign Score Table?</source>
        <translation>Die Punktetabelle der Kampagnen wirklich löschen?</translation>
    </message>
    <message>
        <source>%1: %2 shot left, no target</source>
        <translation>%1: noch %2 Schuss, kein Ziel</translation>
    </message>
    <message>
        <source>%1: %2 shots left, no target</source>
        <translation>%1: noch %2 Schuss, kein Ziel</translation>
    </message>
    <message>
        <source>          hit by %1 from %2-%3</source>
        <translation>          getroffen von %1 aus %2-%3</translation>
    </message>
    <message>
        <source>%1 stopped at %2 short of %3</source>
        <translation>%1 hielt bei %2 vor %3</translation>
    </message>
    <message>
        <source>%1 stopped at %2 short of %3: its place is off the map</source>
        <translation>%1 hielt bei %2 vor %3: sein Platz liegt außerhalb der Karte</translation>
    </message>
    <message>
        <source>%1 stopped at %2 short of %3: its place is taken</source>
        <translation>%1 hielt bei %2 vor %3: sein Platz ist besetzt</translation>
    </message>
    <message>
        <source>%1 stopped at %2 short of %3: its place is land</source>
        <translation>%1 hielt bei %2 vor %3: sein Platz ist Land</translation>
    </message>
    <message>
        <source>%1 PORTS, %2</source>
        <translation>%1 HÄFEN, %2</translation>
    </message>
    <message>
        <source>%1 SHIPS, %2</source>
        <translation>%1 SCHIFFE, %2</translation>
    </message>
    <message>
        <source>%1, NO LEVELS</source>
        <translation>%1, KEINE STUFEN</translation>
    </message>
    <message>
        <source>NO LEVEL</source>
        <translation>KEINE STUFE</translation>
    </message>
    <message>
        <source>ENDS FROM THE HQ</source>
        <translation>ENDE IM HQ</translation>
    </message>
    <message>
        <source>SAVED: %1</source>
        <translation>GESPEICHERT: %1</translation>
    </message>
    <message>
        <source>replay is not possible: %1</source>
        <translation>keine Aufzeichnung möglich: %1</translation>
    </message>
    <message>
        <source>autosave is not possible: %1</source>
        <translation>kein automatisches Speichern möglich: %1</translation>
    </message>
    <message>
        <source>Light Transporter</source>
        <translation>Leichter Transporter</translation>
    </message>
    <message>
        <source>Transporter</source>
        <translation>Transporter</translation>
    </message>
    <message>
        <source>Heavy Transporter</source>
        <translation>Schw. Transporter</translation>
    </message>
    <message>
        <source>Light Submarine</source>
        <translation>Leichtes U-Boot</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>U-Boot</translation>
    </message>
    <message>
        <source>Heavy Submarine</source>
        <translation>Schweres U-Boot</translation>
    </message>
    <message>
        <source>Fleet Submarine</source>
        <translation>Flotten-U-Boot</translation>
    </message>
    <message>
        <source>Corvette</source>
        <translation>Korvette</translation>
    </message>
    <message>
        <source>Patrol Boat</source>
        <translation>Patrouillenboot</translation>
    </message>
    <message>
        <source>Torpedo Boat</source>
        <translation>Torpedoboot</translation>
    </message>
    <message>
        <source>Frigate</source>
        <translation>Fregatte</translation>
    </message>
    <message>
        <source>Light Destroyer</source>
        <translation>Leichter Zerstörer</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Zerstörer</translation>
    </message>
    <message>
        <source>Heavy Destroyer</source>
        <translation>Schwerer Zerstörer</translation>
    </message>
    <message>
        <source>Fleet Destroyer</source>
        <translation>Flottenzerstörer</translation>
    </message>
    <message>
        <source>Light Cruiser</source>
        <translation>Leichter Kreuzer</translation>
    </message>
    <message>
        <source>Escort Cruiser</source>
        <translation>Geleitkreuzer</translation>
    </message>
    <message>
        <source>AntiSub Cruiser</source>
        <translation>UJ-Kreuzer</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Kreuzer</translation>
    </message>
    <message>
        <source>Hvy AntiSub Cruiser</source>
        <translation>Schw. UJ-Kreuzer</translation>
    </message>
    <message>
        <source>Heavy Cruiser</source>
        <translation>Schwerer Kreuzer</translation>
    </message>
    <message>
        <source>Fleet Cruiser</source>
        <translation>Flottenkreuzer</translation>
    </message>
    <message>
        <source>BattleCruiser</source>
        <translation>Schlachtkreuzer</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Schlachtschiff</translation>
    </message>
    <message>
        <source>Heavy Battleship</source>
        <translation>Großschlachtschiff</translation>
    </message>
    <message>
        <source>Fleet Battleship</source>
        <translation>Flottenlinienschiff</translation>
    </message>
    <message>
        <source>Light Air. Carrier</source>
        <translation>Leichter Träger</translation>
    </message>
    <message>
        <source>Escort Air.Carrier</source>
        <translation>Geleitträger</translation>
    </message>
    <message>
        <source>AntiSub Air.Carrier</source>
        <translation>UJ-Träger</translation>
    </message>
    <message>
        <source>Air. Carrier</source>
        <translation>Flugzeugträger</translation>
    </message>
    <message>
        <source>Fast Air. Carrier</source>
        <translation>Schneller Träger</translation>
    </message>
    <message>
        <source>Heavy Air.Carrier</source>
        <translation>Schwerer Träger</translation>
    </message>
    <message>
        <source>Fleet Air.Carrier</source>
        <translation>Flottenträger</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Jäger</translation>
    </message>
    <message>
        <source>Long Range Fighter</source>
        <translation>Langstreckenjäger</translation>
    </message>
    <message>
        <source>AntiSub Naval</source>
        <translation>UJ-Flugzeug</translation>
    </message>
    <message>
        <source>Naval</source>
        <translation>Marineflugzeug</translation>
    </message>
    <message>
        <source>Long Range Naval</source>
        <translation>Fernmarineflugzeug</translation>
    </message>
    <message>
        <source>Bomber</source>
        <translation>Bomber</translation>
    </message>
    <message>
        <source>Heavy Bomber</source>
        <translation>Schwerer Bomber</translation>
    </message>
    <message>
        <source>Strategic Bomber</source>
        <translation>Strateg. Bomber</translation>
    </message>
    <message>
        <source>Light Auxiliary</source>
        <translation>Leichtes Hilfsschiff</translation>
    </message>
    <message>
        <source>Auxiliary ship</source>
        <translation>Hilfsschiff</translation>
    </message>
    <message>
        <source>Heavy Auxiliary</source>
        <translation>Schweres Hilfsschiff</translation>
    </message>
    <message>
        <source>Light Port Artillery</source>
        <translation>Leichte Batterie</translation>
    </message>
    <message>
        <source>Port Artillery</source>
        <translation>Hafenbatterie</translation>
    </message>
    <message>
        <source>Heavy Port Artillery</source>
        <translation>Schwere Batterie</translation>
    </message>
    <message>
        <source>Light Transporters</source>
        <translation>Leichte Transporter</translation>
    </message>
    <message>
        <source>Transporters</source>
        <translation>Transporter</translation>
    </message>
    <message>
        <source>Heavy Transporters</source>
        <translation>Schw. Transporter</translation>
    </message>
    <message>
        <source>Light Submarines</source>
        <translation>Leichte U-Boote</translation>
    </message>
    <message>
        <source>Submarines</source>
        <translation>U-Boote</translation>
    </message>
    <message>
        <source>Heavy Submarines</source>
        <translation>Schwere U-Boote</translation>
    </message>
    <message>
        <source>Fleet Submarines</source>
        <translation>Flotten-U-Boote</translation>
    </message>
    <message>
        <source>Corvettes</source>
        <translation>Korvetten</translation>
    </message>
    <message>
        <source>Patrol Boats</source>
        <translation>Patrouillenboote</translation>
    </message>
    <message>
        <source>Torpedo Boats</source>
        <translation>Torpedoboote</translation>
    </message>
    <message>
        <source>Frigates</source>
        <translation>Fregatten</translation>
    </message>
    <message>
        <source>Light Destroyers</source>
        <translation>Leichte Zerstörer</translation>
    </message>
    <message>
        <source>Destroyers</source>
        <translation>Zerstörer</translation>
    </message>
    <message>
        <source>Heavy Destroyers</source>
        <translation>Schwere Zerstörer</translation>
    </message>
    <message>
        <source>Fleet Destroyers</source>
        <translation>Flottenzerstörer</translation>
    </message>
    <message>
        <source>Light Cruisers</source>
        <translation>Leichte Kreuzer</translation>
    </message>
    <message>
        <source>Escort Cruisers</source>
        <translation>Geleitkreuzer</translation>
    </message>
    <message>
        <source>AntiSub Cruisers</source>
        <translation>UJ-Kreuzer</translation>
    </message>
    <message>
        <source>Cruisers</source>
        <translation>Kreuzer</translation>
    </message>
    <message>
        <source>Hvy AntiSub Cruisers</source>
        <translation>Schw. UJ-Kreuzer</translation>
    </message>
    <message>
        <source>Heavy Cruisers</source>
        <translation>Schwere Kreuzer</translation>
    </message>
    <message>
        <source>Fleet Cruisers</source>
        <translation>Flottenkreuzer</translation>
    </message>
    <message>
        <source>BattleCruisers</source>
        <translation>Schlachtkreuzer</translation>
    </message>
    <message>
        <source>Battleships</source>
        <translation>Schlachtschiffe</translation>
    </message>
    <message>
        <source>Heavy Battleships</source>
        <translation>Großschlachtschiffe</translation>
    </message>
    <message>
        <source>Fleet Battleships</source>
        <translation>Flottenlinienschiffe</translation>
    </message>
    <message>
        <source>Light Air. Carriers</source>
        <translation>Leichte Träger</translation>
    </message>
    <message>
        <source>Escort Air.Carriers</source>
        <translation>Geleitträger</translation>
    </message>
    <message>
        <source>AntiSub Air.Carriers</source>
        <translation>UJ-Träger</translation>
    </message>
    <message>
        <source>Air. Carriers</source>
        <translation>Flugzeugträger</translation>
    </message>
    <message>
        <source>Fast Air. Carriers</source>
        <translation>Schnelle Träger</translation>
    </message>
    <message>
        <source>Heavy Air.Carriers</source>
        <translation>Schwere Träger</translation>
    </message>
    <message>
        <source>Fleet Air.Carriers</source>
        <translation>Flottenträger</translation>
    </message>
    <message>
        <source>Fighters</source>
        <translation>Jäger</translation>
    </message>
    <message>
        <source>Long Range Fighters</source>
        <translation>Langstreckenjäger</translation>
    </message>
    <message>
        <source>AntiSub Navals</source>
        <translation>UJ-Flugzeuge</translation>
    </message>
    <message>
        <source>Navals</source>
        <translation>Marineflugzeuge</translation>
    </message>
    <message>
        <source>Long Range Navals</source>
        <translation>Fernmarineflugzeuge</translation>
    </message>
    <message>
        <source>Bombers</source>
        <translation>Bomber</translation>
    </message>
    <message>
        <source>Heavy Bombers</source>
        <translation>Schwere Bomber</translation>
    </message>
    <message>
        <source>Strategic Bombers</source>
        <translation>Strateg. Bomber</translation>
    </message>
    <message>
        <source>Light Auxiliarys</source>
        <translation>Leichte Hilfsschiffe</translation>
    </message>
    <message>
        <source>Auxiliary ships</source>
        <translation>Hilfsschiffe</translation>
    </message>
    <message>
        <source>Heavy Auxiliarys</source>
        <translation>Schwere Hilfsschiffe</translation>
    </message>
    <message>
        <source>Light Port Artillerys</source>
        <translation>Leichte Batterien</translation>
    </message>
    <message>
        <source>Port Artillerys</source>
        <translation>Hafenbatterien</translation>
    </message>
    <message>
        <source>Heavy Port Artillerys</source>
        <translation>Schwere Batterien</translation>
    </message>
    <message>
        <source>Fleet Admiral</source>
        <translation>Flottenadmiral</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Admiral</translation>
    </message>
    <message>
        <source>Vice Admiral</source>
        <translation>Vizeadmiral</translation>
    </message>
    <message>
        <source>Rear Admiral</source>
        <translation>Konteradmiral</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Kommodore</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Kapitän zur See</translation>
    </message>
    <message>
        <source>Commander</source>
        <translation>Fregattenkapitän</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Korvettenkapitän</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Kapitänleutnant</translation>
    </message>
    <message>
        <source>Lieutenant Junior Grade</source>
        <translation>Oberleutnant zur See</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Leutnant zur See</translation>
    </message>
    <message>
        <source>Chief Warrant Officer</source>
        <translation>Oberstabsbootsmann</translation>
    </message>
    <message>
        <source>Warrant Officer</source>
        <translation>Stabsbootsmann</translation>
    </message>
    <message>
        <source>Midshipman</source>
        <translation>Fähnrich zur See</translation>
    </message>
    <message>
        <source>Master Chief Petty Off.</source>
        <translation>Hauptbootsmann</translation>
    </message>
    <message>
        <source>Senior Chief Petty Off.</source>
        <translation>Oberbootsmann</translation>
    </message>
    <message>
        <source>Chief Petty Officer</source>
        <translation>Bootsmann</translation>
    </message>
    <message>
        <source>Petty Officer 1st Class</source>
        <translation>Obermaat</translation>
    </message>
    <message>
        <source>Petty Officer 2nd Class</source>
        <translation>Maat</translation>
    </message>
    <message>
        <source>Petty Officer 3rd Class</source>
        <translation>Hauptgefreiter</translation>
    </message>
    <message>
        <source>Seaman</source>
        <translation>Matrose</translation>
    </message>
    <message>
        <source>Seaman Apprentice</source>
        <translation>Leichtmatrose</translation>
    </message>
    <message>
        <source>Seaman Recruit</source>
        <translation>Rekrut</translation>
    </message>
    <message>
        <source>Fireman</source>
        <translation>Heizer</translation>
    </message>
    <message>
        <source>Fireman Apprentice</source>
        <translation>Heizergehilfe</translation>
    </message>
    <message>
        <source>Mess Attendant</source>
        <translation>Messesteward</translation>
    </message>
    <message>
        <source>Cabin Boy</source>
        <translation>Schiffsjunge</translation>
    </message>
    <message>
        <source>Landlubber</source>
        <translation>Landratte</translation>
    </message>
    <message>
        <source>Grossadmiral</source>
        <translation>Großadmiral</translation>
    </message>
    <message>
        <source>Generaladmiral</source>
        <translation>Generaladmiral</translation>
    </message>
    <message>
        <source>Vizeadmiral</source>
        <translation>Vizeadmiral</translation>
    </message>
    <message>
        <source>Konteradmiral</source>
        <translation>Konteradmiral</translation>
    </message>
    <message>
        <source>Kommodore</source>
        <translation>Kommodore</translation>
    </message>
    <message>
        <source>Kapitaen zur See</source>
        <translation>Kapitän zur See</translation>
    </message>
    <message>
        <source>Fregattenkapitaen</source>
        <translation>Fregattenkapitän</translation>
    </message>
    <message>
        <source>Korvettenkapitaen</source>
        <translation>Korvettenkapitän</translation>
    </message>
    <message>
        <source>Kapitaenleutnant</source>
        <translation>Kapitänleutnant</translation>
    </message>
    <message>
        <source>Oberleutnant zur See</source>
        <translation>Oberleutnant zur See</translation>
    </message>
    <message>
        <source>Leutnant zur See</source>
        <translation>Leutnant zur See</translation>
    </message>
    <message>
        <source>Oberfaehnrich zur See</source>
        <translation>Oberfähnrich zur See</translation>
    </message>
    <message>
        <source>Faehnrich zur See</source>
        <translation>Fähnrich zur See</translation>
    </message>
    <message>
        <source>Stabsoberbootsmann</source>
        <translation>Stabsoberbootsmann</translation>
    </message>
    <message>
        <source>Oberbootsmann</source>
        <translation>Oberbootsmann</translation>
    </message>
    <message>
        <source>Stabsbootsmann</source>
        <translation>Stabsbootsmann</translation>
    </message>
    <message>
        <source>Bootsmann</source>
        <translation>Bootsmann</translation>
    </message>
    <message>
        <source>Obermaat</source>
        <translation>Obermaat</translation>
    </message>
    <message>
        <source>Maat</source>
        <translation>Maat</translation>
    </message>
    <message>
        <source>Matrosenstabsgefreiter</source>
        <translation>Matrosenstabsgefreiter</translation>
    </message>
    <message>
        <source>Matrosenobergefreiter</source>
        <translation>Matrosenobergefreiter</translation>
    </message>
    <message>
        <source>Matrosengefreiter</source>
        <translation>Matrosengefreiter</translation>
    </message>
    <message>
        <source>Obermatrose</source>
        <translation>Obermatrose</translation>
    </message>
    <message>
        <source>Matrose</source>
        <translation>Matrose</translation>
    </message>
    <message>
        <source>Schiffsjunge</source>
        <translation>Schiffsjunge</translation>
    </message>
    <message>
        <source>Rekrut</source>
        <translation>Rekrut</translation>
    </message>
    <message>
        <source>Landratte</source>
        <translation>Landratte</translation>
    </message>
    <message>
        <source>Admiral of the Fleet</source>
        <translation>Admiral der Flotte</translation>
    </message>
    <message>
        <source>Vice-Admiral</source>
        <translation>Vizeadmiral</translation>
    </message>
    <message>
        <source>Rear-Admiral</source>
        <translation>Konteradmiral</translation>
    </message>
    <message>
        <source>Lieutenant-Commander</source>
        <translation>Korvettenkapitän</translation>
    </message>
    <message>
        <source>Sub-Lieutenant</source>
        <translation>Oberleutnant zur See</translation>
    </message>
    <message>
        <source>Acting Sub-Lieutenant</source>
        <translation>Leutnant zur See</translation>
    </message>
    <message>
        <source>Commissioned Gunner</source>
        <translation>Geschützmeister</translation>
    </message>
    <message>
        <source>Naval Cadet</source>
        <translation>Seekadett</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Obermaat</translation>
    </message>
    <message>
        <source>Leading Seaman</source>
        <translation>Obermatrose</translation>
    </message>
    <message>
        <source>Able Seaman</source>
        <translation>Vollmatrose</translation>
    </message>
    <message>
        <source>Ordinary Seaman</source>
        <translation>Leichtmatrose</translation>
    </message>
    <message>
        <source>Boy 1st Class</source>
        <translation>Schiffsjunge 1. Klasse</translation>
    </message>
    <message>
        <source>Boy 2nd Class</source>
        <translation>Schiffsjunge 2. Klasse</translation>
    </message>
    <message>
        <source>Stoker 1st Class</source>
        <translation>Heizer 1. Klasse</translation>
    </message>
    <message>
        <source>Stoker 2nd Class</source>
        <translation>Heizer 2. Klasse</translation>
    </message>
    <message>
        <source>Steward</source>
        <translation>Steward</translation>
    </message>
    <message>
        <source>Cook</source>
        <translation>Koch</translation>
    </message>
    <message>
        <source>Powder Monkey</source>
        <translation>Pulverjunge</translation>
    </message>
    <message>
        <source>Gensui Kaigun Taisho</source>
        <translation>Gensui Kaigun Taisho</translation>
    </message>
    <message>
        <source>Taisho (Admiral)</source>
        <translation>Taisho (Admiral)</translation>
    </message>
    <message>
        <source>Chujo (Vice Admiral)</source>
        <translation>Chujo (Vizeadmiral)</translation>
    </message>
    <message>
        <source>Shosho (Rear Admiral)</source>
        <translation>Shosho (Konteradmiral)</translation>
    </message>
    <message>
        <source>Taisa (Captain)</source>
        <translation>Taisa (Kapitän z. S.)</translation>
    </message>
    <message>
        <source>Chusa (Commander)</source>
        <translation>Chusa (Freg.-Kapitän)</translation>
    </message>
    <message>
        <source>Shosa (Lt. Commander)</source>
        <translation>Shosa (Korv.-Kapitän)</translation>
    </message>
    <message>
        <source>Tai-i (Lieutenant)</source>
        <translation>Tai-i (Kapitänleutnant)</translation>
    </message>
    <message>
        <source>Chu-i (Lt. Junior Gr.)</source>
        <translation>Chu-i (Oberleutnant)</translation>
    </message>
    <message>
        <source>Sho-i (Ensign)</source>
        <translation>Sho-i (Leutnant)</translation>
    </message>
    <message>
        <source>Shoi Kohosei (Cadet)</source>
        <translation>Shoi Kohosei (Kadett)</translation>
    </message>
    <message>
        <source>Heisocho (Warrant Off.)</source>
        <translation>Heisocho (Stabsbootsm.)</translation>
    </message>
    <message>
        <source>Joto Heiso (Chief PO)</source>
        <translation>Joto Heiso (Bootsmann)</translation>
    </message>
    <message>
        <source>Itto Heiso (PO 1st Cl.)</source>
        <translation>Itto Heiso (Obermaat)</translation>
    </message>
    <message>
        <source>Nito Heiso (PO 2nd Cl.)</source>
        <translation>Nito Heiso (Maat)</translation>
    </message>
    <message>
        <source>Santo Heiso (PO 3rd Cl)</source>
        <translation>Santo Heiso (Hauptgefr.)</translation>
    </message>
    <message>
        <source>Heicho (Leading Seaman)</source>
        <translation>Heicho (Obermatrose)</translation>
    </message>
    <message>
        <source>Joto Suihei</source>
        <translation>Joto Suihei</translation>
    </message>
    <message>
        <source>Itto Suihei</source>
        <translation>Itto Suihei</translation>
    </message>
    <message>
        <source>Nito Suihei</source>
        <translation>Nito Suihei</translation>
    </message>
    <message>
        <source>Santo Suihei</source>
        <translation>Santo Suihei</translation>
    </message>
    <message>
        <source>Yonto Suihei</source>
        <translation>Yonto Suihei</translation>
    </message>
    <message>
        <source>Kaiheidan Trainee</source>
        <translation>Kaiheidan-Rekrut</translation>
    </message>
    <message>
        <source>Cook&apos;s Mate</source>
        <translation>Kochsmaat</translation>
    </message>
    <message>
        <source>Mess Boy</source>
        <translation>Messejunge</translation>
    </message>
    <message>
        <source>Deck Hand</source>
        <translation>Decksmann</translation>
    </message>
</context>
</TS>
