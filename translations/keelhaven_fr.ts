<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EndOfMissionScreen</name>
    <message>
        <source>%1 IN TURN %2</source>
        <translation>%1 AU TOUR %2</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>END OF PLAYER PHASE</source>
        <translation>FIN DE LA PHASE DU JOUEUR</translation>
    </message>
    <message>
        <source>CLEARING RADAR RANGES</source>
        <translation>EFFACEMENT DES PORTÉES RADAR</translation>
    </message>
    <message>
        <source>START OF ENEMY PHASE</source>
        <translation>DÉBUT DE LA PHASE ENNEMIE</translation>
    </message>
    <message>
        <source>ENEMY PHASE</source>
        <translation>PHASE ENNEMIE</translation>
    </message>
    <message>
        <source>END OF ENEMY PHASE</source>
        <translation>FIN DE LA PHASE ENNEMIE</translation>
    </message>
    <message>
        <source>New contact: %1</source>
        <translation>Nouveau contact : %1</translation>
    </message>
    <message>
        <source>%1     sank at %2-%3</source>
        <translation>%1     coulé en %2-%3</translation>
    </message>
    <message>
        <source>%1     destroyed at %2-%3</source>
        <translation>%1     détruit en %2-%3</translation>
    </message>
    <message>
        <source>          -under torpedo attack</source>
        <translation>          -sous attaque de torpilles</translation>
    </message>
    <message>
        <source>          -under artillery attack</source>
        <translation>          -sous tir d&apos;artillerie</translation>
    </message>
    <message>
        <source>          -under air attack</source>
        <translation>          -sous attaque aérienne</translation>
    </message>
    <message>
        <source>          -under port artillery attack</source>
        <translation>          -sous tir de l&apos;artillerie côtière</translation>
    </message>
    <message>
        <source>          -underattack</source>
        <translation>          -attaqué</translation>
    </message>
    <message>
        <source>           repaired for %1 armor</source>
        <translation>           réparé de %1 points de blindage</translation>
    </message>
    <message>
        <source>--------------------------End of %1. turn</source>
        <translation>--------------------------Fin du tour %1</translation>
    </message>
    <message>
        <source>FATAL ERROR LOADING FILE</source>
        <translation>ERREUR FATALE AU CHARGEMENT DU FICHIER</translation>
    </message>
    <message>
        <source>You have already placed air unit here.</source>
        <translation>Une unité aérienne est déjà placée ici.</translation>
    </message>
    <message>
        <source>YOU CANT HAVE MORE UNITS OF THIS TYPE.</source>
        <translation>VOUS NE POUVEZ PAS AVOIR PLUS D&apos;UNITÉS DE CE TYPE.</translation>
    </message>
    <message>
        <source>YOUR FLEET IS COMPLETE. THERE IS NO PLACE FOR MORE UNITS.</source>
        <translation>VOTRE FLOTTE EST COMPLÈTE. IL N&apos;Y A PLUS DE PLACE POUR D&apos;AUTRES UNITÉS.</translation>
    </message>
    <message>
        <source>YOU MUST BUY SOMETHING.</source>
        <translation>VOUS DEVEZ ACHETER QUELQUE CHOSE.</translation>
    </message>
    <message>
        <source>TURN %1</source>
        <translation>TOUR %1</translation>
    </message>
    <message>
        <source>%1. TURN</source>
        <translation>TOUR %1</translation>
    </message>
    <message>
        <source>%1 TURNS</source>
        <translation>%1 TOURS</translation>
    </message>
    <message>
        <source>LAST TURN</source>
        <translation>DERNIER TOUR</translation>
    </message>
    <message>
        <source>Time left: %1</source>
        <translation>Temps restant : %1</translation>
    </message>
    <message>
        <source>Major victory: %1 friendly Major Ports</source>
        <translation>Victoire majeure : %1 grands ports alliés</translation>
    </message>
    <message>
        <source>Victory: %1 friendly Major Ports</source>
        <translation>Victoire : %1 grands ports alliés</translation>
    </message>
    <message>
        <source>Minor victory: %1 friendly Major Ports</source>
        <translation>Victoire mineure : %1 grands ports alliés</translation>
    </message>
    <message>
        <source>Major victory: %1 escorted ships</source>
        <translation>Victoire majeure : %1 navires escortés</translation>
    </message>
    <message>
        <source>Victory: %1 escorted ships</source>
        <translation>Victoire : %1 navires escortés</translation>
    </message>
    <message>
        <source>Minor victory: %1 escorted ships</source>
        <translation>Victoire mineure : %1 navires escortés</translation>
    </message>
    <message>
        <source>MAJOR VICTORY: %1</source>
        <translation>VICTOIRE MAJEURE : %1</translation>
    </message>
    <message>
        <source>VICTORY: %1</source>
        <translation>VICTOIRE : %1</translation>
    </message>
    <message>
        <source>MINOR VICTORY: %1</source>
        <translation>VICTOIRE MINEURE : %1</translation>
    </message>
    <message>
        <source>INFORMATION</source>
        <translation>INFORMATION</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>AVERTISSEMENT</translation>
    </message>
    <message>
        <source>Air Force deployment is complete.</source>
        <translation>Le déploiement aérien est terminé.</translation>
    </message>
    <message>
        <source>Continue the mission</source>
        <translation>Poursuivez la mission</translation>
    </message>
    <message>
        <source>Deploy Air Force units:</source>
        <translation>Déployez les unités aériennes :</translation>
    </message>
    <message>
        <source>1. Left click to select plane</source>
        <translation>1. Clic gauche : choisir un avion</translation>
    </message>
    <message>
        <source>2. Left click to deploy on map</source>
        <translation>2. Clic gauche : le placer sur la carte</translation>
    </message>
    <message>
        <source>Check for new updates and missions</source>
        <translation>Nouvelles versions et missions</translation>
    </message>
    <message>
        <source>Air unit must be placed on</source>
        <translation>Une unité aérienne se place sur</translation>
    </message>
    <message>
        <source>clear land in radius of 3 squares</source>
        <translation>une terre libre à 3 cases au plus</translation>
    </message>
    <message>
        <source>around friendly controlled port</source>
        <translation>d&apos;un port allié</translation>
    </message>
    <message>
        <source>YOUR NEXT MISSION:</source>
        <translation>VOTRE PROCHAINE MISSION :</translation>
    </message>
    <message>
        <source>OUT OF RESOURCES</source>
        <translation>PLUS DE RESSOURCES</translation>
    </message>
    <message>
        <source>You have liberated</source>
        <translation>Vous avez libéré</translation>
    </message>
    <message>
        <source>Enemy has conquered</source>
        <translation>L&apos;ennemi a conquis</translation>
    </message>
    <message>
        <source>There is not any free land area</source>
        <translation>Il n&apos;y a aucune terre libre</translation>
    </message>
    <message>
        <source>near your ports to deploy planes.</source>
        <translation>près de vos ports pour les avions.</translation>
    </message>
    <message>
        <source>Planes can be placed 3 fields around port</source>
        <translation>Avions à 3 cases au plus d&apos;un port</translation>
    </message>
    <message>
        <source>Factories under heavy attack</source>
        <translation>Usines sous une lourde attaque</translation>
    </message>
    <message>
        <source>You cant purchase any ship/plane in this mission.</source>
        <translation>Aucun achat de navire/avion ici.</translation>
    </message>
    <message>
        <source>Storm ocean</source>
        <translation>Océan en tempête</translation>
    </message>
    <message>
        <source>You cant have subs in this mission.</source>
        <translation>Pas de sous-marins dans cette mission.</translation>
    </message>
    <message>
        <source>Bad airfields on islands.</source>
        <translation>Mauvaises pistes sur les îles.</translation>
    </message>
    <message>
        <source>You cant have planes in this mission.</source>
        <translation>Pas d&apos;avions dans cette mission.</translation>
    </message>
    <message>
        <source>Bad weather.</source>
        <translation>Mauvais temps.</translation>
    </message>
    <message>
        <source>You cant have planes or carriers</source>
        <translation>Ni avions ni porte-avions</translation>
    </message>
    <message>
        <source>in this mission</source>
        <translation>dans cette mission</translation>
    </message>
    <message>
        <source>You dont control any port</source>
        <translation>Vous ne tenez aucun port</translation>
    </message>
    <message>
        <source>to deploy planes around</source>
        <translation>pour y déployer des avions</translation>
    </message>
    <message>
        <source>%1: %2 OF %3</source>
        <translation>%1 : %2 SUR %3</translation>
    </message>
    <message>
        <source>ENEMY MAJOR PORTS TAKEN</source>
        <translation>GRANDS PORTS ENNEMIS PRIS</translation>
    </message>
    <message>
        <source>MAJOR PORTS HELD</source>
        <translation>GRANDS PORTS TENUS</translation>
    </message>
    <message>
        <source>ENEMY %1 SUNK</source>
        <translation>%1 ENNEMIS COULÉS</translation>
    </message>
    <message>
        <source>ESCORTED SHIPS ARRIVED</source>
        <translation>NAVIRES ESCORTÉS ARRIVÉS</translation>
    </message>
    <message>
        <source>ENEMY UNITS LEFT: %1</source>
        <translation>UNITÉS ENNEMIES RESTANTES : %1</translation>
    </message>
    <message>
        <source>DEFEAT</source>
        <translation>DÉFAITE</translation>
    </message>
    <message>
        <source>MINOR VICTORY</source>
        <translation>VICTOIRE MINEURE</translation>
    </message>
    <message>
        <source>VICTORY</source>
        <translation>VICTOIRE</translation>
    </message>
    <message>
        <source>MAJOR VICTORY</source>
        <translation>VICTOIRE MAJEURE</translation>
    </message>
    <message>
        <source>MISSION ABORTED</source>
        <translation>MISSION ABANDONNÉE</translation>
    </message>
    <message>
        <source>RANK: %1</source>
        <translation>GRADE : %1</translation>
    </message>
    <message>
        <source>SCORE: %1</source>
        <translation>SCORE : %1</translation>
    </message>
    <message>
        <source>FINAL RANK: %1</source>
        <translation>GRADE FINAL : %1</translation>
    </message>
    <message>
        <source>MISSION SCORE: %1</source>
        <translation>SCORE DE MISSION : %1</translation>
    </message>
    <message>
        <source>CURRENT CAMPAIGN SCORE: %1</source>
        <translation>SCORE DE CAMPAGNE : %1</translation>
    </message>
    <message>
        <source>Conquer all enemy major ports</source>
        <translation>Prenez tous les grands ports ennemis</translation>
    </message>
    <message>
        <source>Defend your major ports for %1 turns</source>
        <translation>Défendez vos grands ports %1 tours</translation>
    </message>
    <message>
        <source>Eliminate %1 enemy %2</source>
        <translation>Éliminez %1 %2 ennemis</translation>
    </message>
    <message>
        <source>Escort your %1 %2 to the Port %3 in %4 turns</source>
        <translation>Escortez %1 %2 jusqu&apos;à %3 en %4 tours</translation>
    </message>
    <message>
        <source>Destroy all enemy units.</source>
        <translation>Détruisez toutes les unités ennemies.</translation>
    </message>
    <message>
        <source>Destroy as many as possible enemy transporters in %1 turns</source>
        <translation>Coulez un maximum de transports en %1 tours</translation>
    </message>
    <message>
        <source>%1 FRIENDLY PORTS</source>
        <translation>%1 PORTS ALLIÉS</translation>
    </message>
    <message>
        <source>%1 ESCORTED SHIPS</source>
        <translation>%1 NAVIRES ESCORTÉS</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Our factories are under attack:</source>
        <translation>Nos usines sont attaquées :</translation>
    </message>
    <message>
        <source>Storm ocean:</source>
        <translation>Océan en tempête :</translation>
    </message>
    <message>
        <source>No airfields on islands:</source>
        <translation>Pas de pistes sur les îles :</translation>
    </message>
    <message>
        <source>Bad weather:</source>
        <translation>Mauvais temps :</translation>
    </message>
    <message>
        <source>No purchases in this mission.</source>
        <translation>Aucun achat dans cette mission.</translation>
    </message>
    <message>
        <source>Submarines can not operate.</source>
        <translation>Les sous-marins ne peuvent opérer.</translation>
    </message>
    <message>
        <source>Planes can not operate.</source>
        <translation>Les avions ne peuvent opérer.</translation>
    </message>
    <message>
        <source>Carriers and planes can not operate</source>
        <translation>Porte-avions et avions interdits</translation>
    </message>
    <message>
        <source>MAJOR VICTORY DISABLED IN FREE HUNT MISSIONS</source>
        <translation>PAS DE VICTOIRE MAJEURE EN CHASSE LIBRE</translation>
    </message>
    <message>
        <source>CADET</source>
        <translation>CADET</translation>
    </message>
    <message>
        <source>CAPTAIN</source>
        <translation>CAPITAINE</translation>
    </message>
    <message>
        <source>ADMIRAL</source>
        <translation>AMIRAL</translation>
    </message>
    <message>
        <source>Major Port %1</source>
        <translation>Grand port %1</translation>
    </message>
    <message>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>OBJECTIVE: </source>
        <translation>OBJECTIF : </translation>
    </message>
    <message>
        <source>OBJECTIVE 1: </source>
        <translation>OBJECTIF 1 : </translation>
    </message>
    <message>
        <source>OBJECTIVE 2: </source>
        <translation>OBJECTIF 2 : </translation>
    </message>
    <message>
        <source>%1 PP</source>
        <translation>%1 PP</translation>
    </message>
    <message>
        <source>Current Campaign Score: %1</source>
        <translation>Score de campagne : %1</translation>
    </message>
    <message>
        <source>DEATH MATCH</source>
        <translation>COMBAT À MORT</translation>
    </message>
</context>
</TS>
