<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EndOfMissionScreen</name>
    <message>
        <source>%1 IN TURN %2</source>
        <translation>%1 IN ZUG %2</translation>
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
        <translation>VERSENKTE FEINDLICHE %1</translation>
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
        <translation>Vernichten Sie %1 feindliche %2</translation>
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
        <translation>KAMPF BIS ZUM ENDE</translation>
    </message>
</context>
</TS>
