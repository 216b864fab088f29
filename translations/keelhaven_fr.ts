<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Text</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>%1 IN TURN %2</source>
        <translation>%1 AU TOUR %2</translation>
    </message>
    <message>
        <source>The score table could not be written:
%1</source>
        <translation>Le tableau des scores n&apos;a pas pu être écrit :
%1</translation>
    </message>
    <message>
        <source>LOST UNITS</source>
        <translation>UNITÉS PERDUES</translation>
    </message>
    <message>
        <source>DESTROYED ENEMY UNITS</source>
        <translation>UNITÉS ENNEMIES DÉTRUITES</translation>
    </message>
    <message>
        <source>CLICK TO CONTINUE</source>
        <translation>CLIQUER POUR CONTINUER</translation>
    </message>
    <message>
        <source>The help page could not be opened: no program to show it was found.

Open this file in a web browser:
%1</source>
        <translation>La page d&apos;aide n&apos;a pas pu être ouverte : aucun programme pour l&apos;afficher.

Ouvrez ce fichier dans un navigateur web :
%1</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>LOADING...</source>
        <translation>CHARGEMENT...</translation>
    </message>
    <message>
        <source>BEST PERFORMANCE WITH RESOLUTION 800x600  </source>
        <translation>IDÉAL EN RÉSOLUTION 800x600  </translation>
    </message>
    <message>
        <source>Cannot load the picture file
%1</source>
        <translation>Impossible de charger l&apos;image
%1</translation>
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
        <source>SELECT DIFFICULTY LEVEL</source>
        <translation>CHOISIR LA DIFFICULTÉ</translation>
    </message>
    <message>
        <source>Cannot read the file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
    <message>
        <source>Keelhaven TUTORIAL</source>
        <translation>Keelhaven TUTORIEL</translation>
    </message>
    <message>
        <source>Keelhaven - Stormwake   TUTORIAL</source>
        <translation>Keelhaven - Stormwake   TUTORIEL</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUITE</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the mission?</source>
        <translation>Voulez-vous vraiment quitter la mission ?</translation>
    </message>
    <message>
        <source>Are you sure you want to quit the game?</source>
        <translation>Voulez-vous vraiment quitter le jeu ?</translation>
    </message>
    <message>
        <source>HQ</source>
        <translation>QG</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Armor</source>
        <translation>Blindage</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>CLICK ANY ROW TO SELECT UNIT FOR PURCHASING</source>
        <translation>CLIQUEZ UNE LIGNE POUR CHOISIR L&apos;UNITÉ À ACHETER</translation>
    </message>
    <message>
        <source>CURRENT AMOUNT OF PRODUCTION POINTS</source>
        <translation>POINTS DE PRODUCTION DISPONIBLES</translation>
    </message>
    <message>
        <source>PRODUCTION POINTS:</source>
        <translation>PRODUCTION :</translation>
    </message>
    <message>
        <source>PURCHASE</source>
        <translation>ACHETER</translation>
    </message>
    <message>
        <source>PURCHASE SELECTED UNIT</source>
        <translation>ACHETER L&apos;UNITÉ CHOISIE</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>RETIRER</translation>
    </message>
    <message>
        <source>REMOVE SELECTED UNIT FROM THE LIST</source>
        <translation>RETIRER L&apos;UNITÉ CHOISIE DE LA LISTE</translation>
    </message>
    <message>
        <source>Types of purchase restrictions in current mission</source>
        <translation>Restrictions d&apos;achat de cette mission</translation>
    </message>
    <message>
        <source>RESTRICTION:</source>
        <translation>RESTRICTION :</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>TERMINER</translation>
    </message>
    <message>
        <source>FINISH PURCHASING AND BACK TO BATTLE</source>
        <translation>FINIR LES ACHATS ET RETOUR AU COMBAT</translation>
    </message>
    <message>
        <source>GENERATING NAMES...</source>
        <translation>ATTRIBUTION DES NOMS...</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO  </source>
        <translation>NON </translation>
    </message>
    <message>
        <source>TAC</source>
        <translation>TAC</translation>
    </message>
    <message>
        <source>END THE TURN FOR ALL UNITS STILL TO ACT?</source>
        <translation>FINIR LE TOUR DE TOUTES LES UNITÉS RESTANTES ?</translation>
    </message>
    <message>
        <source>HQ Window</source>
        <translation>Quartier général</translation>
    </message>
    <message>
        <source>Switch to Strategic/Tactical view</source>
        <translation>Vue stratégique/tactique</translation>
    </message>
    <message>
        <source>PP: 0</source>
        <translation>PP : 0</translation>
    </message>
    <message>
        <source>Production Points</source>
        <translation>Points de production</translation>
    </message>
    <message>
        <source>Current cursor X coordinate</source>
        <translation>Coordonnée X du pointeur</translation>
    </message>
    <message>
        <source>Current cursor Y coordinate</source>
        <translation>Coordonnée Y du pointeur</translation>
    </message>
    <message>
        <source>STAND</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Unit stands and turns on radar</source>
        <translation>L&apos;unité reste sur place et allume son radar</translation>
    </message>
    <message>
        <source>REPAIR</source>
        <translation>RÉPARER</translation>
    </message>
    <message>
        <source>Repair unit</source>
        <translation>Réparer l&apos;unité</translation>
    </message>
    <message>
        <source>END TURN</source>
        <translation>FIN TOUR</translation>
    </message>
    <message>
        <source>STAND for every unit still to act</source>
        <translation>STOP pour toutes les unités restantes</translation>
    </message>
    <message>
        <source>PP: </source>
        <translation>PP : </translation>
    </message>
    <message>
        <source> Yes</source>
        <translation> Oui</translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>SELECTED: </source>
        <translation>CHOISI : </translation>
    </message>
    <message>
        <source>SAVE GAME</source>
        <translation>SAUVEGARDER</translation>
    </message>
    <message>
        <source>SAVE THE CURRENT GAME</source>
        <translation>SAUVEGARDER LA PARTIE</translation>
    </message>
    <message>
        <source>Save the game as:</source>
        <translation>Sauvegarder la partie sous :</translation>
    </message>
    <message>
        <source>Turn %1, line %2: the rules refuse the order %3 (%4).</source>
        <translation>Tour %1, ligne %2 : les règles refusent l&apos;ordre %3 (%4).</translation>
    </message>
    <message>
        <source>Turn %1: the rules refuse to buy a unit of class %2.</source>
        <translation>Tour %1 : les règles refusent l&apos;achat d&apos;une unité de classe %2.</translation>
    </message>
    <message>
        <source>Turn %1: the game parts from the recorded one (digest %2, recorded %3).</source>
        <translation>Tour %1 : la partie s&apos;écarte de l&apos;enregistrement (empreinte %2, enregistrée %3).</translation>
    </message>
    <message>
        <source>Turn %1: the mission ends otherwise than recorded.</source>
        <translation>Tour %1 : la mission finit autrement qu&apos;enregistré.</translation>
    </message>
    <message>
        <source>HALL OF FAME</source>
        <translation>PANTHÉON</translation>
    </message>
    <message>
        <source>DEATH MATCH</source>
        <translation>COMBAT À MORT</translation>
    </message>
    <message>
        <source>DEATH-MATCH SCORE TABLE</source>
        <translation>SCORES DU COMBAT À MORT</translation>
    </message>
    <message>
        <source>MISSION</source>
        <translation>MISSION</translation>
    </message>
    <message>
        <source>MISSION SCORE TABLE</source>
        <translation>SCORES DES MISSIONS</translation>
    </message>
    <message>
        <source>CAMPAIGN</source>
        <translation>CAMPAGNE</translation>
    </message>
    <message>
        <source>CAMPAIGN SCORE TABLE</source>
        <translation>SCORES DES CAMPAGNES</translation>
    </message>
    <message>
        <source>CLEAR TABLE</source>
        <translation>TOUT EFFACER</translation>
    </message>
    <message>
        <source>SUBMIT YOUR SCORE TO THE WEB</source>
        <translation>ENVOYER SON SCORE SUR LE WEB</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>MEDAILS</source>
        <translation>MÉDAILLES</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>RANK</source>
        <translation>GRADE</translation>
    </message>
    <message>
        <source>TURN</source>
        <translation>TOUR</translation>
    </message>
    <message>
        <source>NATION</source>
        <translation>NATION</translation>
    </message>
    <message>
        <source>DIFFICULTY</source>
        <translation>DIFFICULTÉ</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>LOAD</source>
        <translation>CHARGER</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>SUPPRIMER</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>Cannot delete %1
%2</source>
        <translation>Impossible de supprimer %1
%2</translation>
    </message>
    <message>
        <source>SOUND</source>
        <translation>SON</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>VOLUME</source>
        <translation>VOLUME</translation>
    </message>
    <message>
        <source>PAUSE SPEED</source>
        <translation>PAUSES</translation>
    </message>
    <message>
        <source>DISPLAY</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>FULL SCREEN</source>
        <translation>PLEIN ÉCRAN</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>FENÊTRE</translation>
    </message>
    <message>
        <source>SCALING</source>
        <translation>ÉCHELLE</translation>
    </message>
    <message>
        <source>FIT</source>
        <translation>AJUSTER</translation>
    </message>
    <message>
        <source>WHOLE MULTIPLES</source>
        <translation>MULTIPLES ENTIERS</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>JEU</translation>
    </message>
    <message>
        <source>CLASSIC</source>
        <translation>CLASSIQUE</translation>
    </message>
    <message>
        <source>ENHANCED</source>
        <translation>ENRICHI</translation>
    </message>
    <message>
        <source>AUTOSAVE</source>
        <translation>SAUVEGARDE AUTO</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>ENHANCED: progress lines, your own hits, the shooter shown, reasons and more help</source>
        <translation>ENRICHI : progrès, vos propres coups, le tireur, les raisons et plus d&apos;aide</translation>
    </message>
    <message>
        <source>CLASSIC: every screen exactly as the game&apos;s rules draw it</source>
        <translation>CLASSIQUE : chaque écran tel que les règles le dessinent</translation>
    </message>
    <message>
        <source>CLASSIC OR ENHANCED?</source>
        <translation>CLASSIQUE OU ENRICHI ?</translation>
    </message>
    <message>
        <source>OPTIONS changes this at any time.</source>
        <translation>Modifiable à tout moment dans OPTIONS.</translation>
    </message>
    <message>
        <source>SCORE SUBMISSION</source>
        <translation>ENVOI DU SCORE</translation>
    </message>
    <message>
        <source>to the</source>
        <translation>vers le</translation>
    </message>
    <message>
        <source>SEND (VIA E-MAIL)</source>
        <translation>ENVOYER (PAR E-MAIL)</translation>
    </message>
    <message>
        <source>CLEAR</source>
        <translation>EFFACER</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source> Problems with sending mail? The mail opens in your desktop&apos;s e-mail program (xdg-email): set one as your default mail client </source>
        <translation> Problème d&apos;envoi ? Le message s&apos;ouvre dans le logiciel de courrier du bureau (xdg-email) : choisissez-en un par défaut </translation>
    </message>
    <message>
        <source>MISSION:</source>
        <translation>MISSION :</translation>
    </message>
    <message>
        <source>MAJOR VICTORY</source>
        <translation>VICT. MAJEURE</translation>
    </message>
    <message>
        <source>VICTORY</source>
        <translation>VICTOIRE</translation>
    </message>
    <message>
        <source>MINOR VICTORY</source>
        <translation>VICT. MINEURE</translation>
    </message>
    <message>
        <source>LEVEL:</source>
        <translation>NIVEAU:</translation>
    </message>
    <message>
        <source>PURCHASE NEW UNITS</source>
        <translation>ACHETER DES UNITÉS</translation>
    </message>
    <message>
        <source>TUTORIAL</source>
        <translation>TUTORIEL</translation>
    </message>
    <message>
        <source>TO THE GAME WINDOW</source>
        <translation>VERS LA PARTIE</translation>
    </message>
    <message>
        <source> QUICK HELP </source>
        <translation> AIDE </translation>
    </message>
    <message>
        <source> MOVE UNIT </source>
        <translation> DÉPLACER </translation>
    </message>
    <message>
        <source> LEFTCLICK </source>
        <translation> GAUCHE </translation>
    </message>
    <message>
        <source> RIGHTCLICK </source>
        <translation> DROIT </translation>
    </message>
    <message>
        <source> FIRE </source>
        <translation> TIRER </translation>
    </message>
    <message>
        <source> GROUP MOVE </source>
        <translation> DÉPLACER UN GROUPE </translation>
    </message>
    <message>
        <source> DRAG (LEFTCLICK)</source>
        <translation> GLISSER </translation>
    </message>
    <message>
        <source>( All units in area are ready for move )</source>
        <translation>( Toutes les unités de la zone sont prêtes )</translation>
    </message>
    <message>
        <source>Cannot set up the mission:
%1</source>
        <translation>Impossible de préparer la mission :
%1</translation>
    </message>
    <message>
        <source>SELECT GAME:</source>
        <translation>CHOISIR :</translation>
    </message>
    <message>
        <source>GAME OBJECTIVE FOR SELECTED MISSION</source>
        <translation>OBJECTIF DE LA MISSION CHOISIE</translation>
    </message>
    <message>
        <source>SELECT GAME</source>
        <translation>CHOISIR LA PARTIE</translation>
    </message>
    <message>
        <source>OBJECTIVE:</source>
        <translation>OBJECTIF :</translation>
    </message>
    <message>
        <source>OBJECTIVE 2:</source>
        <translation>OBJECTIF 2 :</translation>
    </message>
    <message>
        <source>TIME:</source>
        <translation>DURÉE :</translation>
    </message>
    <message>
        <source>NUMBER OF GAME TURNS FOR SELECTED MISSION</source>
        <translation>NOMBRE DE TOURS DE LA MISSION CHOISIE</translation>
    </message>
    <message>
        <source>RESOURCE:</source>
        <translation>MOYENS :</translation>
    </message>
    <message>
        <source>AMOUNT OF PRODUCTION POINTS FOR SELECTED MISSION</source>
        <translation>POINTS DE PRODUCTION DE LA MISSION CHOISIE</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>ENEMY SIDE</source>
        <translation>CAMP ENNEMI</translation>
    </message>
    <message>
        <source>HUMAN</source>
        <translation>HUMAIN</translation>
    </message>
    <message>
        <source>PLAYER SIDE</source>
        <translation>CAMP DU JOUEUR</translation>
    </message>
    <message>
        <source>BACK TO MENU</source>
        <translation>VERS LE MENU</translation>
    </message>
    <message>
        <source>START GAME</source>
        <translation>COMMENCER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Res.</source>
        <translation>Moyens</translation>
    </message>
    <message>
        <source>DEATH MATCH:</source>
        <translation>COMBAT À MORT :</translation>
    </message>
    <message>
        <source>CAMPAIGN:</source>
        <translation>CAMPAGNE :</translation>
    </message>
    <message>
        <source> CLASSIC BATTLESHIP GAME </source>
        <translation> BATAILLE NAVALE CLASSIQUE </translation>
    </message>
    <message>
        <source> STORMWAKE GAME </source>
        <translation> STORMWAKE </translation>
    </message>
    <message>
        <source>WELCOME TO THE STORMWAKE TUTORIAL</source>
        <translation>BIENVENUE DANS LE TUTORIEL DE STORMWAKE</translation>
    </message>
    <message>
        <source>WE&apos;LL EXPLAIN BASIC GAME CONCEPTS</source>
        <translation>NOUS EXPLIQUONS LES BASES DU JEU</translation>
    </message>
    <message>
        <source>BY COMPARING THE GAME WITH THE CLASSIC </source>
        <translation>EN COMPARANT LE JEU À LA </translation>
    </message>
    <message>
        <source>BATTLESHIP GAME</source>
        <translation>BATAILLE NAVALE</translation>
    </message>
    <message>
        <source> KH:STORMWAKE </source>
        <translation> KH:STORMWAKE </translation>
    </message>
    <message>
        <source>DIFFERS FROM THE</source>
        <translation>DIFFÈRE DE LA</translation>
    </message>
    <message>
        <source>IN THE FOLLOWING:</source>
        <translation>AINSI :</translation>
    </message>
    <message>
        <source> UNITS OF BOTH PLAYERS ARE ON THE SAME MAP (GRID) </source>
        <translation> LES UNITÉS DES DEUX CAMPS SONT SUR LA MÊME CARTE </translation>
    </message>
    <message>
        <source> UNITS (SHIPS, PLANES, SUBMARINES)  CAN MOVE </source>
        <translation> LES UNITÉS (NAVIRES, AVIONS, SOUS-MARINS) BOUGENT </translation>
    </message>
    <message>
        <source> UNITS CAN DISCOVER ENEMY UNITS BY USING RADAR </source>
        <translation> LES UNITÉS DÉCOUVRENT L&apos;ENNEMI AU RADAR </translation>
    </message>
    <message>
        <source> KEYS:  N NEXT UNIT   S STAND   R REPAIR   T STR/TAC   H HQ   E END OF TURN </source>
        <translation> TOUCHES :  N SUIVANTE   S STOP   R RÉPARER   T STR/TAC   H QG   E FIN </translation>
    </message>
    <message>
        <source> ARROWS SCROLL THE MAP   F1 HELP   TAB, ENTER, SPACE: BUTTONS   ESC: BACK </source>
        <translation> FLÈCHES : CARTE   F1 AIDE   TAB, ENTRÉE, ESPACE : BOUTONS   ÉCHAP : RETOUR </translation>
    </message>
    <message>
        <source>MAP</source>
        <translation>CARTE</translation>
    </message>
    <message>
        <source>IN CLASSIC BATTLESHIPS, YOUR SHIPS AND </source>
        <translation>DANS LA BATAILLE NAVALE, VOS NAVIRES </translation>
    </message>
    <message>
        <source>ENEMY SHIPS ARE PLACED ON 2 DIFFERENT</source>
        <translation>ET CEUX DE L&apos;ENNEMI SONT SUR 2</translation>
    </message>
    <message>
        <source>MAPS (10x10 GRID)</source>
        <translation>CARTES (10x10 CASES)</translation>
    </message>
    <message>
        <source>IN STORMWAKE, ALL SHIPS ARE PLACED</source>
        <translation>DANS STORMWAKE, TOUS LES NAVIRES SONT</translation>
    </message>
    <message>
        <source>ON THE SAME MAP (GRID FROM 18x18 TO 96x96)</source>
        <translation>SUR UNE CARTE (DE 18x18 À 96x96 CASES)</translation>
    </message>
    <message>
        <source>MOVING UNITS</source>
        <translation>DÉPLACEMENTS</translation>
    </message>
    <message>
        <source>IN CLASSIC BATTLESHIPS </source>
        <translation>DANS LA BATAILLE NAVALE </translation>
    </message>
    <message>
        <source>SHIPS CAN NOT MOVE</source>
        <translation>LES NAVIRES NE BOUGENT PAS</translation>
    </message>
    <message>
        <source>IN STORMWAKE</source>
        <translation>DANS STORMWAKE</translation>
    </message>
    <message>
        <source>SHIPS, PLANES AND SUBS  CAN MOVE</source>
        <translation>NAVIRES, AVIONS ET SOUS-MARINS BOUGENT</translation>
    </message>
    <message>
        <source>FINDING ENEMY</source>
        <translation>TROUVER L&apos;ENNEMI</translation>
    </message>
    <message>
        <source>YOU CAN OPEN FIRE (MAKE SOME FIELD VISIBLE)</source>
        <translation>VOUS POUVEZ TIRER (ET DÉVOILER UNE CASE)</translation>
    </message>
    <message>
        <source>ANYWHERE ON THE ENEMY&apos;S MAP</source>
        <translation>N&apos;IMPORTE OÙ SUR LA CARTE ENNEMIE</translation>
    </message>
    <message>
        <source>YOUR UNITS DISCOVER ENEMY BY TURNING</source>
        <translation>VOS UNITÉS DÉCOUVRENT L&apos;ENNEMI EN</translation>
    </message>
    <message>
        <source>THEIR RADAR ON (AND MAKING FIELDS </source>
        <translation>ALLUMANT LEUR RADAR (QUI DÉVOILE </translation>
    </message>
    <message>
        <source>AROUND THEM VISIBLE, LIKE REAL SHIPS) </source>
        <translation>LES CASES AUTOUR, COMME EN VRAI) </translation>
    </message>
    <message>
        <source>WHEN UNIT DISCOVERS ENEMY, </source>
        <translation>QUAND UNE UNITÉ VOIT L&apos;ENNEMI, </translation>
    </message>
    <message>
        <source>IT CAN OPEN FIRE</source>
        <translation>ELLE PEUT TIRER</translation>
    </message>
    <message>
        <source>RADAR OFF</source>
        <translation>RADAR ÉTEINT</translation>
    </message>
    <message>
        <source>OPEN FIELDS       REMAIN OPEN (VISIBLE)</source>
        <translation>CASES OUVERTES    RESTENT OUVERTES (VISIBLES)</translation>
    </message>
    <message>
        <source>TILL THE END OF THE GAME</source>
        <translation>JUSQU&apos;À LA FIN DU JEU</translation>
    </message>
    <message>
        <source>BLUE SHIPS AFTER MOVING</source>
        <translation>NAVIRES BLEUS APRÈS LE DÉPLACEMENT</translation>
    </message>
    <message>
        <source> WITH THEIR RADAR ON</source>
        <translation> AVEC LEUR RADAR ALLUMÉ</translation>
    </message>
    <message>
        <source>AFTER THE END OF TURN,</source>
        <translation>APRÈS LA FIN DU TOUR,</translation>
    </message>
    <message>
        <source>RADAR RANGES ARE DISABLED</source>
        <translation>LES PORTÉES RADAR S&apos;ÉTEIGNENT</translation>
    </message>
    <message>
        <source> OPEN (VISIBLE) FIELDS ARE DISABLED OR </source>
        <translation> LES CASES OUVERTES (VISIBLES) S&apos;ÉTEIGNENT OU </translation>
    </message>
    <message>
        <source> BECOME INVISIBLE AT THE END OF GAME TURN </source>
        <translation> DEVIENNENT INVISIBLES EN FIN DE TOUR </translation>
    </message>
    <message>
        <source> GAME TURN </source>
        <translation> TOUR DE JEU </translation>
    </message>
    <message>
        <source> START OF GAME TURN</source>
        <translation> DÉBUT DU TOUR DE JEU</translation>
    </message>
    <message>
        <source> START OF PLAYER PHASE</source>
        <translation> DÉBUT DE LA PHASE DU JOUEUR</translation>
    </message>
    <message>
        <source>Player moves unit </source>
        <translation>Le joueur déplace une unité </translation>
    </message>
    <message>
        <source>Unit turns radar on </source>
        <translation>L&apos;unité allume son radar </translation>
    </message>
    <message>
        <source>Player opens fire to the enemy </source>
        <translation>Le joueur tire sur l&apos;ennemi </translation>
    </message>
    <message>
        <source> When player moves all his units, </source>
        <translation> Quand le joueur a bougé ses unités, </translation>
    </message>
    <message>
        <source> END OF PLAYER PHASE</source>
        <translation> FIN DE LA PHASE DU JOUEUR</translation>
    </message>
    <message>
        <source> All radar ranges are disabled and</source>
        <translation> Toutes les portées radar s&apos;éteignent</translation>
    </message>
    <message>
        <source> START OF ENEMY (PC) PHASE</source>
        <translation> DÉBUT DE LA PHASE ENNEMIE (PC)</translation>
    </message>
    <message>
        <source> Enemy (PC) manage his units the same way as player does </source>
        <translation> L&apos;ennemi (PC) mène ses unités comme le joueur </translation>
    </message>
    <message>
        <source> END OF ENEMY (PC) PHASE</source>
        <translation> FIN DE LA PHASE ENNEMIE (PC)</translation>
    </message>
    <message>
        <source> END OF GAME TURN</source>
        <translation> FIN DU TOUR DE JEU</translation>
    </message>
    <message>
        <source> VICTORY </source>
        <translation> VICTOIRE </translation>
    </message>
    <message>
        <source>  DEPENDING OF THE MISSION TYPE, you are victorious when you achieve the following  </source>
        <translation>  SELON LE TYPE DE MISSION, vous gagnez en atteignant ceci  </translation>
    </message>
    <message>
        <source> MISSION TYPE </source>
        <translation> TYPE DE MISSION </translation>
    </message>
    <message>
        <source> VICTORY CONDITIONS</source>
        <translation> CONDITIONS DE VICTOIRE</translation>
    </message>
    <message>
        <source> Conquer all enemy major ports</source>
        <translation> Prendre tous les grands ports ennemis</translation>
    </message>
    <message>
        <source> All MAJOR enemy ports must be under your control (blue color)</source>
        <translation> Tous les GRANDS ports ennemis doivent être à vous (en bleu)</translation>
    </message>
    <message>
        <source> Defend your ports</source>
        <translation> Défendre vos ports</translation>
    </message>
    <message>
        <source> At the end of last turn all yours MAJOR ports must be still yours</source>
        <translation> À la fin du dernier tour, vos GRANDS ports doivent être encore à vous</translation>
    </message>
    <message>
        <source> Destroy specific enemy ships</source>
        <translation> Détruire certains navires ennemis</translation>
    </message>
    <message>
        <source> Till the end of last turn you must destroy given number of enemy ships </source>
        <translation> Avant la fin du dernier tour, détruisez le nombre demandé de navires </translation>
    </message>
    <message>
        <source> Secure convoy to the friendly port </source>
        <translation> Escorter un convoi vers un port allié </translation>
    </message>
    <message>
        <source> Till the end of last turn you must put your transport ships in the given port</source>
        <translation> Avant la fin du dernier tour, vos transports doivent être au port dit</translation>
    </message>
    <message>
        <source> Eliminate all enemy units </source>
        <translation> Éliminer toutes les unités ennemies </translation>
    </message>
    <message>
        <source> You must destroy all enemy ships, planes and artillery till the end of the last turn</source>
        <translation> Détruisez navires, avions et artillerie ennemis avant la fin du dernier tour</translation>
    </message>
    <message>
        <source>  FOR DETAIL INFORMATION, GO TO THE MAIN HELP  </source>
        <translation>  POUR LES DÉTAILS, VOIR L&apos;AIDE  </translation>
    </message>
    <message>
        <source>CARRIERS</source>
        <translation>PORTE-AVIONS</translation>
    </message>
    <message>
        <source>BATTLESHIPS</source>
        <translation>CUIRASSÉS</translation>
    </message>
    <message>
        <source>CRUISERS</source>
        <translation>CROISEURS</translation>
    </message>
    <message>
        <source>DESTROYERS</source>
        <translation>DESTROYERS</translation>
    </message>
    <message>
        <source>FREGATES/CORVETES/BOATS</source>
        <translation>FRÉGATES/CORVETTES/VEDETTES</translation>
    </message>
    <message>
        <source>SUBMARINES</source>
        <translation>SOUS-MARINS</translation>
    </message>
    <message>
        <source>AIR FORCE</source>
        <translation>AVIATION</translation>
    </message>
    <message>
        <source>TRANSPORTERS</source>
        <translation>TRANSPORTS</translation>
    </message>
    <message>
        <source>Purchase new units</source>
        <translation>Acheter des unités</translation>
    </message>
    <message>
        <source>OBJECTIVE</source>
        <translation>OBJECTIF</translation>
    </message>
    <message>
        <source>Mission objective, victory conditions, quick help</source>
        <translation>Objectif, conditions de victoire, aide rapide</translation>
    </message>
    <message>
        <source>ORDER OF BATTLE</source>
        <translation>ORDRE DE BATAILLE</translation>
    </message>
    <message>
        <source>DESTROYED UNITS</source>
        <translation>UNITÉS DÉTRUITES</translation>
    </message>
    <message>
        <source>List of friendly/enemy destroyed units</source>
        <translation>Unités détruites des deux camps</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>EXIT TO MENU</source>
        <translation>VERS LE MENU</translation>
    </message>
    <message>
        <source>QUIT THE GAME AND BACK TO MENU</source>
        <translation>QUITTER LA PARTIE ET REVENIR AU MENU</translation>
    </message>
    <message>
        <source>EXIT TO DESKTOP</source>
        <translation>VERS LE BUREAU</translation>
    </message>
    <message>
        <source>RETURN TO GAME</source>
        <translation>RETOUR AU JEU</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Portée</translation>
    </message>
    <message>
        <source>Sonar</source>
        <translation>Sonar</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>TIR</translation>
    </message>
    <message>
        <source>ARMOR</source>
        <translation>BLIND.</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VITESSE</translation>
    </message>
    <message>
        <source>SONAR</source>
        <translation>SONAR</translation>
    </message>
    <message>
        <source>NEW MISSION</source>
        <translation>NOUVELLE MISSION</translation>
    </message>
    <message>
        <source>NEW CAMPAIGN</source>
        <translation>NOUV. CAMPAGNE</translation>
    </message>
    <message>
        <source>LOAD GAME</source>
        <translation>CHARGER</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>EXIT GAME</source>
        <translation>QUITTER</translation>
    </message>
    <message>
        <source>RESUME LAST GAME</source>
        <translation>REPRENDRE</translation>
    </message>
    <message>
        <source>Enter your nick-name</source>
        <translation>Votre pseudonyme</translation>
    </message>
    <message>
        <source>This name will appear on Stormwake web score page</source>
        <translation>Ce nom figurera sur la page des scores de Stormwake</translation>
    </message>
    <message>
        <source>Enter your contact e-mail (optional)</source>
        <translation>Votre adresse e-mail (facultatif)</translation>
    </message>
    <message>
        <source>If you want to contact with other players</source>
        <translation>Pour être contacté par d&apos;autres joueurs</translation>
    </message>
    <message>
        <source>Submit:</source>
        <translation>Envoyer :</translation>
    </message>
    <message>
        <source>Choose the score table you want to send</source>
        <translation>Choisissez le tableau de scores à envoyer</translation>
    </message>
    <message>
        <source>Add comment:</source>
        <translation>Commentaire :</translation>
    </message>
    <message>
        <source>Comment regarding the score or the game</source>
        <translation>Remarque sur le score ou le jeu</translation>
    </message>
    <message>
        <source>Keelhaven team will check your score and</source>
        <translation>L&apos;équipe Keelhaven vérifie votre score et</translation>
    </message>
    <message>
        <source>publish your results within 1-3 days</source>
        <translation>publie vos résultats sous 1 à 3 jours</translation>
    </message>
    <message>
        <source>NAME OF THE CURRENT MISSION</source>
        <translation>NOM DE LA MISSION</translation>
    </message>
    <message>
        <source>NAME OF THE CURRENT CAMPAIGN</source>
        <translation>NOM DE LA CAMPAGNE</translation>
    </message>
    <message>
        <source>MISSION GOAL </source>
        <translation>BUT DE LA MISSION </translation>
    </message>
    <message>
        <source>VICTORY CONDITIONS FOR CURRENT MISSION</source>
        <translation>CONDITIONS DE VICTOIRE DE LA MISSION</translation>
    </message>
    <message>
        <source>RESTRICTION FOR PURCHASING NEW UNITS</source>
        <translation>RESTRICTION D&apos;ACHAT DE NOUVELLES UNITÉS</translation>
    </message>
    <message>
        <source>NUMBER OF PRODUCTION POINTS</source>
        <translation>NOMBRE DE POINTS DE PRODUCTION</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>SALDO OF ALL PREVIOUS MISSION SCORES IN CURRENT CAMPAIGN</source>
        <translation>TOTAL DES SCORES DES MISSIONS DE LA CAMPAGNE</translation>
    </message>
    <message>
        <source>main</source>
        <translation>accueil</translation>
    </message>
    <message>
        <source>map</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>move</source>
        <translation>mouvement</translation>
    </message>
    <message>
        <source>to select unit</source>
        <translation>choisir l&apos;unité</translation>
    </message>
    <message>
        <source>to select destination</source>
        <translation>choisir la destination</translation>
    </message>
    <message>
        <source>to select area (rectangle)</source>
        <translation>choisir une zone</translation>
    </message>
    <message>
        <source>find enemy</source>
        <translation>trouver l&apos;ennemi</translation>
    </message>
    <message>
        <source>radar</source>
        <translation>radar</translation>
    </message>
    <message>
        <source>game turn</source>
        <translation>tour de jeu</translation>
    </message>
    <message>
        <source>and discovers enemy ship </source>
        <translation>et découvre un navire ennemi </translation>
    </message>
    <message>
        <source>victory</source>
        <translation>victoire</translation>
    </message>
    <message>
        <source>to select target and fire</source>
        <translation>choisir la cible et tirer</translation>
    </message>
    <message>
        <source> close help </source>
        <translation> fermer </translation>
    </message>
    <message>
        <source> to select target and fire </source>
        <translation> choisir la cible et tirer </translation>
    </message>
    <message>
        <source> that will be the end of player&apos;s phase</source>
        <translation> la phase du joueur se termine</translation>
    </message>
    <message>
        <source> all discovered enemy units become invisible</source>
        <translation> les ennemis découverts disparaissent</translation>
    </message>
    <message>
        <source>OPEN IN BROWSER</source>
        <translation>OUVRIR DANS LE NAVIGATEUR</translation>
    </message>
    <message>
        <source>The help page could not be read:
%1</source>
        <translation>La page d&apos;aide n&apos;a pas pu être lue :
%1</translation>
    </message>
    <message>
        <source>Keelhaven  help</source>
        <translation>Keelhaven  aide</translation>
    </message>
    <message>
        <source>AUTOSAVE TURN %1</source>
        <translation>AUTO TOUR %1</translation>
    </message>
    <message>
        <source>DELETE THE SAVED GAME %1, TURN %2? (%3)</source>
        <translation>SUPPRIMER LA PARTIE %1, TOUR %2 ? (%3)</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>LANGUE</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>MARKINGS</source>
        <translation>MARQUAGE</translation>
    </message>
    <message>
        <source>COLOUR-SAFE</source>
        <translation>COULEURS SÛRES</translation>
    </message>
    <message>
        <source>EDITOR</source>
        <translation>ÉDITEUR</translation>
    </message>
    <message>
        <source>SHORE BATTERIES: %1</source>
        <translation>BATTERIES CÔTIÈRES : %1</translation>
    </message>
    <message>
        <source>MISSION CHART</source>
        <translation>GRAPHIQUE</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>REPLAYS</source>
        <translation>ENREGISTREMENTS</translation>
    </message>
    <message>
        <source>DAMAGED</source>
        <translation>ENDOMMAGÉ</translation>
    </message>
    <message>
        <source>ENDED EARLY</source>
        <translation>INTERROMPU</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>QUITTÉ</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>RÉSULTAT</translation>
    </message>
    <message>
        <source>TURNS</source>
        <translation>TOURS</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>LIRE</translation>
    </message>
    <message>
        <source>RENAME</source>
        <translation>RENOMMER</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>That name cannot be used or is taken.</source>
        <translation>Ce nom est inutilisable ou déjà pris.</translation>
    </message>
    <message>
        <source>Delete the replay %1?</source>
        <translation>Supprimer l&apos;enregistrement %1 ?</translation>
    </message>
    <message>
        <source>THE UNITED STATES</source>
        <translation>DES ÉTATS-UNIS</translation>
    </message>
    <message>
        <source>GERMANY</source>
        <translation>D&apos;ALLEMAGNE</translation>
    </message>
    <message>
        <source>GREAT BRITAIN</source>
        <translation>DE GRANDE-BRETAGNE</translation>
    </message>
    <message>
        <source>JAPAN</source>
        <translation>DU JAPON</translation>
    </message>
    <message>
        <source>TWO PLAYERS</source>
        <translation>DEUX JOUEURS</translation>
    </message>
    <message>
        <source>THIS SCREEN</source>
        <translation>CET ÉCRAN</translation>
    </message>
    <message>
        <source>MISSION OVER: %1</source>
        <translation>MISSION TERMINÉE : %1</translation>
    </message>
    <message>
        <source>ADMIRAL OF %1</source>
        <translation>AMIRAL %1</translation>
    </message>
    <message>
        <source>DEFEAT</source>
        <translation>DÉFAITE</translation>
    </message>
    <message>
        <source>%1: YOUR TURN</source>
        <translation>%1 : À VOUS DE JOUER</translation>
    </message>
    <message>
        <source>WHERE THE SHIPS OF THE OBJECTIVE WERE REPORTED</source>
        <translation>OÙ LES NAVIRES DE L&apos;OBJECTIF ONT ÉTÉ SIGNALÉS</translation>
    </message>
    <message>
        <source>PP %1: each unit lost costs 14% of its price. No purchase until sinkings and ports bring the points up to a unit&apos;s price.</source>
        <translation>PP %1 : chaque unité perdue coûte 14% de son prix. Aucun achat tant que les navires coulés et les ports n&apos;ont pas ramené les points au prix d&apos;une unité.</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>WATCH</source>
        <translation>REGARDER</translation>
    </message>
    <message>
        <source>%1 PLAYS: PLEASE WAIT</source>
        <translation>%1 JOUE : VEUILLEZ PATIENTER</translation>
    </message>
    <message>
        <source>NETWORK</source>
        <translation>RÉSEAU</translation>
    </message>
    <message>
        <source>WAITING FOR THE OTHER ADMIRAL ON PORT %1</source>
        <translation>EN ATTENTE DE L&apos;AUTRE AMIRAL SUR LE PORT %1</translation>
    </message>
    <message>
        <source>CONNECTING TO %1:%2</source>
        <translation>CONNEXION À %1:%2</translation>
    </message>
    <message>
        <source>THE NETWORK GAME IS OVER.
%1</source>
        <translation>LA PARTIE EN RÉSEAU EST TERMINÉE.
%1</translation>
    </message>
    <message>
        <source>TWO PLAYERS: NETWORK</source>
        <translation>DEUX JOUEURS : RÉSEAU</translation>
    </message>
    <message>
        <source>HOST A GAME</source>
        <translation>HÉBERGER UNE PARTIE</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>ANY</source>
        <translation>QUELCONQUE</translation>
    </message>
    <message>
        <source>THIS MACHINE ONLY</source>
        <translation>CETTE MACHINE SEULEMENT</translation>
    </message>
    <message>
        <source>HOST</source>
        <translation>HÉBERGER</translation>
    </message>
    <message>
        <source>JOIN A GAME</source>
        <translation>REJOINDRE UNE PARTIE</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HÔTE[:PORT]</translation>
    </message>
    <message>
        <source>JOIN</source>
        <translation>REJOINDRE</translation>
    </message>
    <message>
        <source>NO SUCH MISSION</source>
        <translation>PAS DE TELLE MISSION</translation>
    </message>
    <message>
        <source>PAUSE</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JOUEUR</translation>
    </message>
    <message>
        <source>COMPUTER</source>
        <translation>ORDINATEUR</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>TOUT</translation>
    </message>
    <message>
        <source>CHART</source>
        <translation>GRAPHIQUE</translation>
    </message>
    <message>
        <source>INSTANT</source>
        <translation>INSTANTANÉ</translation>
    </message>
    <message>
        <source>THAT IS NOT AN ADDRESS: TYPE HOST OR HOST:PORT</source>
        <translation>CE N&apos;EST PAS UNE ADRESSE : TAPEZ HÔTE OU HÔTE:PORT</translation>
    </message>
    <message>
        <source>%1. turn</source>
        <translation>Tour %1</translation>
    </message>
    <message>
        <source>This replay is of %1, which this catalogue does not hold.</source>
        <translation>Cet enregistrement est de %1, que ce catalogue ne contient pas.</translation>
    </message>
    <message>
        <source>The data folder %1 is missing.</source>
        <translation>Le dossier des données %1 est introuvable.</translation>
    </message>
    <message>
        <source>Cannot start scenario %1:
%2</source>
        <translation>Impossible de lancer le scénario %1 :
%2</translation>
    </message>
    <message>
        <source>The replay stops.
%1</source>
        <translation>L&apos;enregistrement s&apos;interrompt.
%1</translation>
    </message>
    <message>
        <source>The replay ends here: the game was stopped before its end.</source>
        <translation>L&apos;enregistrement s&apos;arrête ici : la partie a été interrompue avant sa fin.</translation>
    </message>
    <message>
        <source>The replay ends here: the player left the mission.</source>
        <translation>L&apos;enregistrement s&apos;arrête ici : le joueur a quitté la mission.</translation>
    </message>
    <message>
        <source>Cannot play the replay %1:
%2</source>
        <translation>Impossible de lire l&apos;enregistrement %1 :
%2</translation>
    </message>
    <message>
        <source>The scenario pack is installed in %1.</source>
        <translation>Le paquet de scénarios est installé dans %1.</translation>
    </message>
    <message>
        <source>The scenario pack is refused:
%1</source>
        <translation>Le paquet de scénarios est refusé :
%1</translation>
    </message>
    <message>
        <source>the record has no title</source>
        <translation>l&apos;entrée n&apos;a pas de titre</translation>
    </message>
    <message>
        <source>the campaign lists no missions</source>
        <translation>la campagne ne liste aucune mission</translation>
    </message>
    <message>
        <source>key %1 is not a mission of the pack</source>
        <translation>la clé %1 n&apos;est pas une mission du pack</translation>
    </message>
    <message>
        <source>key %1 (%2) is played by another nation than the campaign&apos;s</source>
        <translation>la clé %1 (%2) se joue avec une autre nation que la campagne</translation>
    </message>
    <message>
        <source>the player and the computer are the same nation</source>
        <translation>le joueur et l&apos;ordinateur sont la même nation</translation>
    </message>
    <message>
        <source>the player has no forces</source>
        <translation>le joueur n&apos;a pas de forces</translation>
    </message>
    <message>
        <source>holds more than 4 units</source>
        <translation>compte plus de 4 unités</translation>
    </message>
    <message>
        <source>fixed position %1 is not open sea</source>
        <translation>la position fixe %1 n&apos;est pas en mer libre</translation>
    </message>
    <message>
        <source>the player has too few ships of class %1 for the fixed positions</source>
        <translation>le joueur a trop peu de navires de classe %1 pour les positions fixes</translation>
    </message>
    <message>
        <source>the objective is to conquer major ports, but the computer has none</source>
        <translation>l&apos;objectif est de conquérir des ports principaux, mais l&apos;ordinateur n&apos;en a aucun</translation>
    </message>
    <message>
        <source>the objective is to defend %1 major ports, but the player has %2</source>
        <translation>l&apos;objectif est de défendre %1 ports principaux, mais le joueur en a %2</translation>
    </message>
    <message>
        <source>turn thresholds must satisfy Major &lt;= Victory &lt;= Minor</source>
        <translation>les seuils de tours doivent respecter Major &lt;= Victory &lt;= Minor</translation>
    </message>
    <message>
        <source>the computer has %1 of class %2, the objective asks %3</source>
        <translation>l&apos;ordinateur a %1 de la classe %2, l&apos;objectif en demande %3</translation>
    </message>
    <message>
        <source>the key %1 or its computer block (key + 1) is another record&apos;s</source>
        <translation>la clé %1 ou son bloc ordinateur (clé + 1) appartient à une autre entrée</translation>
    </message>
    <message>
        <source>The pack cannot be played: %1</source>
        <translation>Le pack ne peut pas être joué : %1</translation>
    </message>
    <message>
        <source>WATCH needs the game&apos;s window</source>
        <translation>REGARDER a besoin de la fenêtre du jeu</translation>
    </message>
    <message>
        <source>The mission cannot start: %1</source>
        <translation>La mission ne peut pas commencer : %1</translation>
    </message>
    <message>
        <source>UNITED STATES</source>
        <translation>ÉTATS-UNIS</translation>
    </message>
    <message>
        <source>port %1 at %2 has no sea beside it</source>
        <translation>le port %1 en %2 n&apos;a pas de mer à côté</translation>
    </message>
    <message>
        <source>no entry zone for nation %1</source>
        <translation>pas de zone d&apos;entrée pour la nation %1</translation>
    </message>
    <message>
        <source>entry zone %1 has %2 cells of land or outside the map</source>
        <translation>la zone d&apos;entrée %1 a %2 cases de terre ou hors de la carte</translation>
    </message>
    <message>
        <source>the map has no zones for the computer opponent (AUTO ZONES places them)</source>
        <translation>la carte n&apos;a pas de zones pour l&apos;adversaire ordinateur (ZONES AUTO les place)</translation>
    </message>
    <message>
        <source>zone %1 links to zone %2, which is not a map zone</source>
        <translation>la zone %1 mène à la zone %2, qui n&apos;est pas une zone de la carte</translation>
    </message>
    <message>
        <source>zone %1 has no links</source>
        <translation>la zone %1 n&apos;a pas de liens</translation>
    </message>
    <message>
        <source>port zone %1 names port %2, which is not on the map</source>
        <translation>la zone de port %1 nomme le port %2, qui n&apos;est pas sur la carte</translation>
    </message>
    <message>
        <source>zone %1 reaches beyond the map</source>
        <translation>la zone %1 dépasse la carte</translation>
    </message>
    <message>
        <source>PACK</source>
        <translation>PACK</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREG.</translation>
    </message>
    <message>
        <source>PLAY THIS</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>BALANCE</source>
        <translation>ÉQUILIBRE</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>REDO</source>
        <translation>RÉTABLIR</translation>
    </message>
    <message>
        <source>SEA</source>
        <translation>MER</translation>
    </message>
    <message>
        <source>LAND</source>
        <translation>TERRE</translation>
    </message>
    <message>
        <source>MAJOR PORT</source>
        <translation>GRAND PORT</translation>
    </message>
    <message>
        <source>NO PORT</source>
        <translation>SANS PORT</translation>
    </message>
    <message>
        <source>MARKER</source>
        <translation>REPÈRE</translation>
    </message>
    <message>
        <source>NO MARKER</source>
        <translation>SANS REPÈRE</translation>
    </message>
    <message>
        <source>AUTO ZONES</source>
        <translation>ZONES AUTO</translation>
    </message>
    <message>
        <source>ENTRY HUMAN</source>
        <translation>ENTRÉE HUMAIN</translation>
    </message>
    <message>
        <source>ENTRY PC</source>
        <translation>ENTRÉE PC</translation>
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
        <translation>LIER</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOUV.</translation>
    </message>
    <message>
        <source>OPEN a map</source>
        <translation>OUVRIR une carte</translation>
    </message>
    <message>
        <source>Map %1 cannot be opened: %2</source>
        <translation>La carte %1 ne peut pas être ouverte : %2</translation>
    </message>
    <message>
        <source>Map %1 opened as the pack&apos;s map %2</source>
        <translation>Carte %1 ouverte comme carte %2 du pack</translation>
    </message>
    <message>
        <source>REGION</source>
        <translation>RÉGION</translation>
    </message>
    <message>
        <source>ZONE: press a zone and drag it. + ZONE: a click adds one, linked to the two nearest. LINK: click a zone, then the zone to link it to (again: the link goes).</source>
        <translation>ZONE : appuyer sur une zone et la faire glisser. + ZONE : un clic en ajoute une, liée aux deux plus proches. LIER : cliquer une zone, puis celle à lier (à nouveau : le lien disparaît).</translation>
    </message>
    <message>
        <source>VS PC</source>
        <translation>CONTRE</translation>
    </message>
    <message>
        <source>RESOURCE (PP):</source>
        <translation>RESSOURCES (PP) :</translation>
    </message>
    <message>
        <source>1 conquer the enemy major ports</source>
        <translation>1 conquérir les grands ports ennemis</translation>
    </message>
    <message>
        <source>2 defend your major ports</source>
        <translation>2 défendre vos grands ports</translation>
    </message>
    <message>
        <source>3 eliminate ships of a class</source>
        <translation>3 éliminer des navires d&apos;une classe</translation>
    </message>
    <message>
        <source>4 escort ships to a port</source>
        <translation>4 escorter des navires vers un port</translation>
    </message>
    <message>
        <source>5 destroy all enemy units</source>
        <translation>5 détruire toutes les unités ennemies</translation>
    </message>
    <message>
        <source>6 destroy transporters</source>
        <translation>6 détruire les transports</translation>
    </message>
    <message>
        <source>MAJOR</source>
        <translation>MAJEUR</translation>
    </message>
    <message>
        <source>VICT.</source>
        <translation>VICT.</translation>
    </message>
    <message>
        <source>MINOR</source>
        <translation>MINEUR</translation>
    </message>
    <message>
        <source>CLASS</source>
        <translation>CLASSE</translation>
    </message>
    <message>
        <source>COUNT</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>FORCES:</source>
        <translation>FORCES :</translation>
    </message>
    <message>
        <source>+ HUMAN</source>
        <translation>+ HUMAIN</translation>
    </message>
    <message>
        <source>+ PC</source>
        <translation>+ PC</translation>
    </message>
    <message>
        <source>CLEAR LAST</source>
        <translation>ÔTER DERN.</translation>
    </message>
    <message>
        <source>FIXED SHIP</source>
        <translation>NAVIRE FIXE</translation>
    </message>
    <message>
        <source>a click on the map: a fixed start of the class above</source>
        <translation>un clic sur la carte : départ fixe de la classe ci-dessus</translation>
    </message>
    <message>
        <source>AUTHOR</source>
        <translation>AUTEUR</translation>
    </message>
    <message>
        <source>VERSION</source>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>LICENCE</source>
        <translation>LICENCE</translation>
    </message>
    <message>
        <source>RECORDS IN THEIR ORDER (* in the campaign):</source>
        <translation>ENTRÉES DANS LEUR ORDRE (* dans la campagne) :</translation>
    </message>
    <message>
        <source>+ MISSION</source>
        <translation>+ MISSION</translation>
    </message>
    <message>
        <source>+ MISSION: the pack has room for no more records</source>
        <translation>+ MISSION : le pack n&apos;a plus de place pour d&apos;autres entrées</translation>
    </message>
    <message>
        <source>+ CAMPAIGN</source>
        <translation>+ CAMPAGNE</translation>
    </message>
    <message>
        <source>- RECORD</source>
        <translation>- ENTRÉE</translation>
    </message>
    <message>
        <source>- RECORD: a pack keeps one record at least</source>
        <translation>- ENTRÉE : un pack garde au moins une entrée</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>MONTER</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>DESCENDRE</translation>
    </message>
    <message>
        <source>IN CAMPAIGN</source>
        <translation>EN CAMPAGNE</translation>
    </message>
    <message>
        <source>IN CAMPAIGN: make the campaign with + CAMPAIGN first; a campaign is not put in one</source>
        <translation>EN CAMPAGNE : créez d&apos;abord la campagne avec + CAMPAGNE ; une campagne n&apos;entre dans aucune</translation>
    </message>
    <message>
        <source>+ MISSION ON A NEW MAP</source>
        <translation>+ MISSION SUR NOUVELLE CARTE</translation>
    </message>
    <message>
        <source>No faults: the mission can be played.</source>
        <translation>Aucune faute : la mission peut être jouée.</translation>
    </message>
    <message>
        <source>ports named %1, %2, ...</source>
        <translation>ports nommés %1, %2, ...</translation>
    </message>
    <message>
        <source>%1 (thresholds in%2)</source>
        <translation>%1 (seuils en%2)</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>entrée %1</translation>
    </message>
    <message>
        <source>%1%2  %3  (key %4, %5)</source>
        <translation>%1%2  %3  (clé %4, %5)</translation>
    </message>
    <message>
        <source>campaign</source>
        <translation>campagne</translation>
    </message>
    <message>
        <source>mission, map %1</source>
        <translation>mission, carte %1</translation>
    </message>
    <message>
        <source>No campaign: + CAMPAIGN makes one of the missions.</source>
        <translation>Pas de campagne : + CAMPAGNE en fait une des missions.</translation>
    </message>
    <message>
        <source>CAMPAIGN ORDER: %1</source>
        <translation>ORDRE DE CAMPAGNE : %1</translation>
    </message>
    <message>
        <source>WATCH: the scripted player plays a mission; choose one of the campaign&apos;s</source>
        <translation>REGARDER : le joueur scripté joue une mission ; choisissez-en une de la campagne</translation>
    </message>
    <message>
        <source>+ ZONE: AUTO ZONES first places the entry zones</source>
        <translation>+ ZONE : ZONES AUTO place d&apos;abord les zones d&apos;entrée</translation>
    </message>
    <message>
        <source>+ ZONE: the map has all 26 zones</source>
        <translation>+ ZONE : la carte a ses 26 zones</translation>
    </message>
    <message>
        <source>LINK: zone %1 cannot take a link to zone %2 (five at most, none into an entry zone)</source>
        <translation>LIER : la zone %1 ne peut pas être liée à la zone %2 (cinq au plus, aucun vers une zone d&apos;entrée)</translation>
    </message>
    <message>
        <source>The entry zones go there at the next AUTO ZONES.</source>
        <translation>Les zones d&apos;entrée iront là au prochain ZONES AUTO.</translation>
    </message>
    <message>
        <source>Entry zones moved; AUTO ZONES placed %1 zones</source>
        <translation>Zones d&apos;entrée déplacées ; ZONES AUTO a placé %1 zones</translation>
    </message>
    <message>
        <source>AUTO ZONES: %1</source>
        <translation>ZONES AUTO : %1</translation>
    </message>
    <message>
        <source>AUTO ZONES ...</source>
        <translation>ZONES AUTO ...</translation>
    </message>
    <message>
        <source>AUTO ZONES: %1 zones</source>
        <translation>ZONES AUTO : %1 zones</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>BALANCE: the pack cannot be saved</source>
        <translation>ÉQUILIBRE : le pack ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>BALANCE: choose one of the pack&apos;s missions</source>
        <translation>ÉQUILIBRE : choisissez une mission du pack</translation>
    </message>
    <message>
        <source>BALANCE: %1</source>
        <translation>ÉQUILIBRE : %1</translation>
    </message>
    <message>
        <source>BALANCE (20 seeds):</source>
        <translation>ÉQUILIBRE (20 graines) :</translation>
    </message>
    <message>
        <source> %1 %2% won, %3 turns;</source>
        <translation> %1 %2% gagnées, %3 tours ;</translation>
    </message>
    <message>
        <source>- ZONE: the four entry zones stay (move them instead)</source>
        <translation>- ZONE : les quatre zones d&apos;entrée restent (déplacez-les plutôt)</translation>
    </message>
    <message>
        <source>- ZONE: first choose a zone with ZONE</source>
        <translation>- ZONE : choisissez d&apos;abord une zone avec ZONE</translation>
    </message>
    <message>
        <source>Zone %1 taken away; the zones after it moved one number down</source>
        <translation>Zone %1 retirée ; les zones suivantes perdent un numéro</translation>
    </message>
    <message>
        <source>entry zone of nation %1</source>
        <translation>zone d&apos;entrée de la nation %1</translation>
    </message>
    <message>
        <source>port zone of port %1</source>
        <translation>zone du port %1</translation>
    </message>
    <message>
        <source>zone of %1 x %1 cells</source>
        <translation>zone de %1 x %1 cases</translation>
    </message>
    <message>
        <source>ZONE %1: %2 at %3-%4; links %5</source>
        <translation>ZONE %1 : %2 en %3-%4 ; liens %5</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1x%2  map %3  %4</source>
        <translation>%1x%2  carte %3  %4</translation>
    </message>
    <message>
        <source>PACK HELP</source>
        <translation>AIDE PACK</translation>
    </message>
    <message>
        <source>Keelhaven Purchase</source>
        <translation>Keelhaven Achats</translation>
    </message>
    <message>
        <source>SAVED GAME</source>
        <translation>SAUVEGARDE</translation>
    </message>
    <message>
        <source>A NEW MISSION</source>
        <translation>UNE NOUVELLE MISSION</translation>
    </message>
    <message>
        <source>RESUME %1</source>
        <translation>REPRENDRE %1</translation>
    </message>
    <message>
        <source>GAME SCALE</source>
        <translation>TAILLE JEU</translation>
    </message>
    <message>
        <source>SAVE THE GAME?</source>
        <translation>SAUVEGARDER LA PARTIE ?</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>PLUS</translation>
    </message>
    <message>
        <source>GARRISON</source>
        <translation>GARNISON</translation>
    </message>
    <message>
        <source>KINDS</source>
        <translation>SORTES</translation>
    </message>
    <message>
        <source>artillery of each computer port: hundreds = batteries, the rest the percent chance of one more; drawn from that many kinds</source>
        <translation>artillerie de chaque port ordinateur : centaines = batteries, le reste la chance en pour cent d&apos;une de plus ; tirée d&apos;autant de sortes</translation>
    </message>
    <message>
        <source>ATTACK PERIOD</source>
        <translation>PÉRIODE ATTAQUE</translation>
    </message>
    <message>
        <source>DEFEND PORTS</source>
        <translation>GARDER PORTS</translation>
    </message>
    <message>
        <source>the computer attacks the player&apos;s ports every so many turns (0 never); its groups guard its ports</source>
        <translation>l&apos;ordinateur attaque les ports du joueur tous les tant de tours (0 jamais) ; ses groupes gardent ses ports</translation>
    </message>
    <message>
        <source>0 none</source>
        <translation>0 aucun</translation>
    </message>
    <message>
        <source>PORT 1</source>
        <translation>PORT 1</translation>
    </message>
    <message>
        <source>PORT 2</source>
        <translation>PORT 2</translation>
    </message>
    <message>
        <source>SHIP NAME 1</source>
        <translation>NAVIRE 1</translation>
    </message>
    <message>
        <source>SHIP NAME 2</source>
        <translation>NAVIRE 2</translation>
    </message>
    <message>
        <source>a name given to one ship of the class at setup; class + 100 names a computer ship</source>
        <translation>un nom donné à un navire de la classe au départ ; classe + 100 nomme un navire de l&apos;ordinateur</translation>
    </message>
    <message>
        <source>SCATTER</source>
        <translation>DISPERSER</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>ET</translation>
    </message>
    <message>
        <source>HEADING</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>computer groups of these families start scattered (110 submarines ... 170 carriers, 210 all); the heading of the fixed starts</source>
        <translation>les groupes ordinateur de ces familles partent dispersés (110 sous-marins ... 170 porte-avions, 210 tous) ; le cap des départs fixes</translation>
    </message>
    <message>
        <source>OBJECTIVE 2: none</source>
        <translation>OBJECTIF 2 : aucun</translation>
    </message>
    <message>
        <source>OBJECTIVE 2: %1 (thresholds in%2)</source>
        <translation>OBJECTIF 2 : %1 (seuils en%2)</translation>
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
        <translation>%1 PAR LE FOND</translation>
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
        <translation>Tenez vos grands ports pendant %1 tours</translation>
    </message>
    <message>
        <source>Eliminate %1 enemy %2</source>
        <translation>Éliminez %1 %2 de l&apos;ennemi</translation>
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
    <message>
        <source>GAME OVER. NEXT TIME USE EXIT BUTTON</source>
        <translation>PARTIE TERMINÉE. LA PROCHAINE FOIS, UTILISEZ QUITTER</translation>
    </message>
    <message>
        <source>MISSION OBJECTIVE: Safely escorted ships: %1</source>
        <translation>OBJECTIF : navires escortés à bon port : %1</translation>
    </message>
    <message>
        <source>TOTAL ACTIVE ENEMY UNITS: %1</source>
        <translation>UNITÉS ENNEMIES ACTIVES : %1</translation>
    </message>
    <message>
        <source>Cell %1 is taken by %2</source>
        <translation>La case %1 est occupée par %2</translation>
    </message>
    <message>
        <source>%1 is land: %2 cannot go there</source>
        <translation>%1 est une terre : %2 ne peut y aller</translation>
    </message>
    <message>
        <source>%1 is out of reach of %2 this turn</source>
        <translation>%1 est hors de portée de %2 ce tour</translation>
    </message>
    <message>
        <source>%1 cannot fire at %2</source>
        <translation>%1 ne peut pas tirer sur %2</translation>
    </message>
    <message>
        <source>%1: only its half at %2 is in reach</source>
        <translation>%1 : seule sa moitié en %2 est à portée</translation>
    </message>
    <message>
        <source>%1 at %2 is out of reach of %3</source>
        <translation>%1 en %2 est hors de portée de %3</translation>
    </message>
    <message>
        <source>CELL %1</source>
        <translation>CASE %1</translation>
    </message>
    <message>
        <source>last reported near %1</source>
        <translation>dernier signalement près de %1</translation>
    </message>
    <message>
        <source>This score table is damaged and was not read: %1. The next entry starts a fresh table; the damaged file is kept as %2.damaged.</source>
        <translation>Ce tableau de scores est abîmé et n&apos;a pas été lu : %1. La prochaine entrée commence un nouveau tableau ; le fichier abîmé est gardé sous %2.damaged.</translation>
    </message>
    <message>
        <source>DEATH-MATCH: %1</source>
        <translation>COMBAT À MORT : %1</translation>
    </message>
    <message>
        <source>MISSION: %1</source>
        <translation>MISSION : %1</translation>
    </message>
    <message>
        <source>CAMPAIGN MISSION: %1</source>
        <translation>MISSION DE CAMPAGNE : %1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Death Match Score Table?</source>
        <translation>Supprimer vraiment le tableau du combat à mort ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Mission Score Table?</source>
        <translation>Supprimer vraiment le tableau des missions ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete Campaign Score Table?</source>
        <translation>Supprimer vraiment le tableau des campagnes ?</translation>
    </message>
    <message>
        <source>%1: %2 shot left, no target</source>
        <translation>%1 : %2 tir restant, aucune cible</translation>
    </message>
    <message>
        <source>%1: %2 shots left, no target</source>
        <translation>%1 : %2 tirs restants, aucune cible</translation>
    </message>
    <message>
        <source>          hit by %1 from %2-%3</source>
        <translation>          touché par %1 depuis %2-%3</translation>
    </message>
    <message>
        <source>%1 stopped at %2 short of %3</source>
        <translation>%1 s&apos;est arrêté en %2 avant %3</translation>
    </message>
    <message>
        <source>%1 stopped at %2 short of %3: its place is off the map</source>
        <translation>%1 s&apos;est arrêté en %2 avant %3 : sa place est hors de la carte</translation>
    </message>
    <message>
        <source>%1 stopped at %2 short of %3: its place is taken</source>
        <translation>%1 s&apos;est arrêté en %2 avant %3 : sa place est prise</translation>
    </message>
    <message>
        <source>%1 stopped at %2 short of %3: its place is land</source>
        <translation>%1 s&apos;est arrêté en %2 avant %3 : sa place est une terre</translation>
    </message>
    <message>
        <source>%1 PORTS, %2</source>
        <translation>%1 PORTS, %2</translation>
    </message>
    <message>
        <source>%1 SHIPS, %2</source>
        <translation>%1 NAVIRES, %2</translation>
    </message>
    <message>
        <source>%1, NO LEVELS</source>
        <translation>%1, SANS NIVEAUX</translation>
    </message>
    <message>
        <source>NO LEVEL</source>
        <translation>AUCUN NIVEAU</translation>
    </message>
    <message>
        <source>ENDS FROM THE HQ</source>
        <translation>FIN DEPUIS LE QG</translation>
    </message>
    <message>
        <source>SAVED: %1</source>
        <translation>SAUVEGARDÉ : %1</translation>
    </message>
    <message>
        <source>replay is not possible: %1</source>
        <translation>enregistrement impossible : %1</translation>
    </message>
    <message>
        <source>autosave is not possible: %1</source>
        <translation>sauvegarde automatique impossible : %1</translation>
    </message>
    <message>
        <source>Light Transporter</source>
        <translation>Transport léger</translation>
    </message>
    <message>
        <source>Transporter</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Heavy Transporter</source>
        <translation>Transport lourd</translation>
    </message>
    <message>
        <source>Light Submarine</source>
        <translation>Sous-marin léger</translation>
    </message>
    <message>
        <source>Submarine</source>
        <translation>Sous-marin</translation>
    </message>
    <message>
        <source>Heavy Submarine</source>
        <translation>Sous-marin lourd</translation>
    </message>
    <message>
        <source>Fleet Submarine</source>
        <translation>S.-marin d&apos;escadre</translation>
    </message>
    <message>
        <source>Corvette</source>
        <translation>Corvette</translation>
    </message>
    <message>
        <source>Patrol Boat</source>
        <translation>Patrouilleur</translation>
    </message>
    <message>
        <source>Torpedo Boat</source>
        <translation>Torpilleur</translation>
    </message>
    <message>
        <source>Frigate</source>
        <translation>Frégate</translation>
    </message>
    <message>
        <source>Light Destroyer</source>
        <translation>Destroyer léger</translation>
    </message>
    <message>
        <source>Destroyer</source>
        <translation>Destroyer</translation>
    </message>
    <message>
        <source>Heavy Destroyer</source>
        <translation>Destroyer lourd</translation>
    </message>
    <message>
        <source>Fleet Destroyer</source>
        <translation>Destroyer d&apos;escadre</translation>
    </message>
    <message>
        <source>Light Cruiser</source>
        <translation>Croiseur léger</translation>
    </message>
    <message>
        <source>Escort Cruiser</source>
        <translation>Croiseur d&apos;escorte</translation>
    </message>
    <message>
        <source>AntiSub Cruiser</source>
        <translation>Croiseur ASM</translation>
    </message>
    <message>
        <source>Cruiser</source>
        <translation>Croiseur</translation>
    </message>
    <message>
        <source>Hvy AntiSub Cruiser</source>
        <translation>Croiseur ASM lourd</translation>
    </message>
    <message>
        <source>Heavy Cruiser</source>
        <translation>Croiseur lourd</translation>
    </message>
    <message>
        <source>Fleet Cruiser</source>
        <translation>Croiseur d&apos;escadre</translation>
    </message>
    <message>
        <source>BattleCruiser</source>
        <translation>Croiseur de bataille</translation>
    </message>
    <message>
        <source>Battleship</source>
        <translation>Cuirassé</translation>
    </message>
    <message>
        <source>Heavy Battleship</source>
        <translation>Cuirassé lourd</translation>
    </message>
    <message>
        <source>Fleet Battleship</source>
        <translation>Cuirassé d&apos;escadre</translation>
    </message>
    <message>
        <source>Light Air. Carrier</source>
        <translation>Porte-avions léger</translation>
    </message>
    <message>
        <source>Escort Air.Carrier</source>
        <translation>P.-avions d&apos;escorte</translation>
    </message>
    <message>
        <source>AntiSub Air.Carrier</source>
        <translation>Porte-avions ASM</translation>
    </message>
    <message>
        <source>Air. Carrier</source>
        <translation>Porte-avions</translation>
    </message>
    <message>
        <source>Fast Air. Carrier</source>
        <translation>Porte-avions rapide</translation>
    </message>
    <message>
        <source>Heavy Air.Carrier</source>
        <translation>Porte-avions lourd</translation>
    </message>
    <message>
        <source>Fleet Air.Carrier</source>
        <translation>P.-avions d&apos;escadre</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Chasseur</translation>
    </message>
    <message>
        <source>Long Range Fighter</source>
        <translation>Chass. long rayon</translation>
    </message>
    <message>
        <source>AntiSub Naval</source>
        <translation>Avion ASM</translation>
    </message>
    <message>
        <source>Naval</source>
        <translation>Avion naval</translation>
    </message>
    <message>
        <source>Long Range Naval</source>
        <translation>Av. naval long rayon</translation>
    </message>
    <message>
        <source>Bomber</source>
        <translation>Bombardier</translation>
    </message>
    <message>
        <source>Heavy Bomber</source>
        <translation>Bombardier lourd</translation>
    </message>
    <message>
        <source>Strategic Bomber</source>
        <translation>Bomb. stratégique</translation>
    </message>
    <message>
        <source>Light Auxiliary</source>
        <translation>Auxiliaire léger</translation>
    </message>
    <message>
        <source>Auxiliary ship</source>
        <translation>Navire auxiliaire</translation>
    </message>
    <message>
        <source>Heavy Auxiliary</source>
        <translation>Auxiliaire lourd</translation>
    </message>
    <message>
        <source>Light Port Artillery</source>
        <translation>Batterie port. légère</translation>
    </message>
    <message>
        <source>Port Artillery</source>
        <translation>Batterie portuaire</translation>
    </message>
    <message>
        <source>Heavy Port Artillery</source>
        <translation>Batterie port. lourde</translation>
    </message>
    <message>
        <source>Light Transporters</source>
        <translation>Transports légers</translation>
    </message>
    <message>
        <source>Transporters</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Heavy Transporters</source>
        <translation>Transports lourds</translation>
    </message>
    <message>
        <source>Light Submarines</source>
        <translation>Sous-marins légers</translation>
    </message>
    <message>
        <source>Submarines</source>
        <translation>Sous-marins</translation>
    </message>
    <message>
        <source>Heavy Submarines</source>
        <translation>Sous-marins lourds</translation>
    </message>
    <message>
        <source>Fleet Submarines</source>
        <translation>S.-marins d&apos;escadre</translation>
    </message>
    <message>
        <source>Corvettes</source>
        <translation>Corvettes</translation>
    </message>
    <message>
        <source>Patrol Boats</source>
        <translation>Patrouilleurs</translation>
    </message>
    <message>
        <source>Torpedo Boats</source>
        <translation>Torpilleurs</translation>
    </message>
    <message>
        <source>Frigates</source>
        <translation>Frégates</translation>
    </message>
    <message>
        <source>Light Destroyers</source>
        <translation>Destroyers légers</translation>
    </message>
    <message>
        <source>Destroyers</source>
        <translation>Destroyers</translation>
    </message>
    <message>
        <source>Heavy Destroyers</source>
        <translation>Destroyers lourds</translation>
    </message>
    <message>
        <source>Fleet Destroyers</source>
        <translation>Destroyers d&apos;escadre</translation>
    </message>
    <message>
        <source>Light Cruisers</source>
        <translation>Croiseurs légers</translation>
    </message>
    <message>
        <source>Escort Cruisers</source>
        <translation>Croiseurs d&apos;escorte</translation>
    </message>
    <message>
        <source>AntiSub Cruisers</source>
        <translation>Croiseurs ASM</translation>
    </message>
    <message>
        <source>Cruisers</source>
        <translation>Croiseurs</translation>
    </message>
    <message>
        <source>Hvy AntiSub Cruisers</source>
        <translation>Croiseurs ASM lourds</translation>
    </message>
    <message>
        <source>Heavy Cruisers</source>
        <translation>Croiseurs lourds</translation>
    </message>
    <message>
        <source>Fleet Cruisers</source>
        <translation>Croiseurs d&apos;escadre</translation>
    </message>
    <message>
        <source>BattleCruisers</source>
        <translation>Croiseurs de bataille</translation>
    </message>
    <message>
        <source>Battleships</source>
        <translation>Cuirassés</translation>
    </message>
    <message>
        <source>Heavy Battleships</source>
        <translation>Cuirassés lourds</translation>
    </message>
    <message>
        <source>Fleet Battleships</source>
        <translation>Cuirassés d&apos;escadre</translation>
    </message>
    <message>
        <source>Light Air. Carriers</source>
        <translation>Porte-avions légers</translation>
    </message>
    <message>
        <source>Escort Air.Carriers</source>
        <translation>P.-avions d&apos;escorte</translation>
    </message>
    <message>
        <source>AntiSub Air.Carriers</source>
        <translation>Porte-avions ASM</translation>
    </message>
    <message>
        <source>Air. Carriers</source>
        <translation>Porte-avions</translation>
    </message>
    <message>
        <source>Fast Air. Carriers</source>
        <translation>Porte-avions rapides</translation>
    </message>
    <message>
        <source>Heavy Air.Carriers</source>
        <translation>Porte-avions lourds</translation>
    </message>
    <message>
        <source>Fleet Air.Carriers</source>
        <translation>P.-avions d&apos;escadre</translation>
    </message>
    <message>
        <source>Fighters</source>
        <translation>Chasseurs</translation>
    </message>
    <message>
        <source>Long Range Fighters</source>
        <translation>Chass. long rayon</translation>
    </message>
    <message>
        <source>AntiSub Navals</source>
        <translation>Avions ASM</translation>
    </message>
    <message>
        <source>Navals</source>
        <translation>Avions navals</translation>
    </message>
    <message>
        <source>Long Range Navals</source>
        <translation>Av. navals long rayon</translation>
    </message>
    <message>
        <source>Bombers</source>
        <translation>Bombardiers</translation>
    </message>
    <message>
        <source>Heavy Bombers</source>
        <translation>Bombardiers lourds</translation>
    </message>
    <message>
        <source>Strategic Bombers</source>
        <translation>Bomb. stratégiques</translation>
    </message>
    <message>
        <source>Light Auxiliarys</source>
        <translation>Auxiliaires légers</translation>
    </message>
    <message>
        <source>Auxiliary ships</source>
        <translation>Navires auxiliaires</translation>
    </message>
    <message>
        <source>Heavy Auxiliarys</source>
        <translation>Auxiliaires lourds</translation>
    </message>
    <message>
        <source>Light Port Artillerys</source>
        <translation>Batteries port. légères</translation>
    </message>
    <message>
        <source>Port Artillerys</source>
        <translation>Batteries portuaires</translation>
    </message>
    <message>
        <source>Heavy Port Artillerys</source>
        <translation>Batteries port. lourdes</translation>
    </message>
    <message>
        <source>Fleet Admiral</source>
        <translation>Amiral de la flotte</translation>
    </message>
    <message>
        <source>Admiral</source>
        <translation>Amiral</translation>
    </message>
    <message>
        <source>Vice Admiral</source>
        <translation>Vice-amiral</translation>
    </message>
    <message>
        <source>Rear Admiral</source>
        <translation>Contre-amiral</translation>
    </message>
    <message>
        <source>Commodore</source>
        <translation>Commodore</translation>
    </message>
    <message>
        <source>Captain</source>
        <translation>Capitaine de vaisseau</translation>
    </message>
    <message>
        <source>Commander</source>
        <translation>Capitaine de frégate</translation>
    </message>
    <message>
        <source>Lieutenant Commander</source>
        <translation>Capitaine de corvette</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Lieutenant de vaisseau</translation>
    </message>
    <message>
        <source>Lieutenant Junior Grade</source>
        <translation>Enseigne de 1re classe</translation>
    </message>
    <message>
        <source>Ensign</source>
        <translation>Enseigne de 2e classe</translation>
    </message>
    <message>
        <source>Chief Warrant Officer</source>
        <translation>Major</translation>
    </message>
    <message>
        <source>Warrant Officer</source>
        <translation>Maître principal</translation>
    </message>
    <message>
        <source>Midshipman</source>
        <translation>Aspirant</translation>
    </message>
    <message>
        <source>Master Chief Petty Off.</source>
        <translation>Premier maître</translation>
    </message>
    <message>
        <source>Senior Chief Petty Off.</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Chief Petty Officer</source>
        <translation>Second maître</translation>
    </message>
    <message>
        <source>Petty Officer 1st Class</source>
        <translation>Quartier-maître 1re cl.</translation>
    </message>
    <message>
        <source>Petty Officer 2nd Class</source>
        <translation>Quartier-maître 2e cl.</translation>
    </message>
    <message>
        <source>Petty Officer 3rd Class</source>
        <translation>Quartier-maître 3e cl.</translation>
    </message>
    <message>
        <source>Seaman</source>
        <translation>Matelot</translation>
    </message>
    <message>
        <source>Seaman Apprentice</source>
        <translation>Matelot apprenti</translation>
    </message>
    <message>
        <source>Seaman Recruit</source>
        <translation>Matelot recrue</translation>
    </message>
    <message>
        <source>Fireman</source>
        <translation>Chauffeur</translation>
    </message>
    <message>
        <source>Fireman Apprentice</source>
        <translation>Apprenti chauffeur</translation>
    </message>
    <message>
        <source>Mess Attendant</source>
        <translation>Garçon de carré</translation>
    </message>
    <message>
        <source>Cabin Boy</source>
        <translation>Mousse</translation>
    </message>
    <message>
        <source>Landlubber</source>
        <translation>Marin d&apos;eau douce</translation>
    </message>
    <message>
        <source>Grossadmiral</source>
        <translation>Grand amiral</translation>
    </message>
    <message>
        <source>Generaladmiral</source>
        <translation>Amiral général</translation>
    </message>
    <message>
        <source>Vizeadmiral</source>
        <translation>Vice-amiral</translation>
    </message>
    <message>
        <source>Konteradmiral</source>
        <translation>Contre-amiral</translation>
    </message>
    <message>
        <source>Kommodore</source>
        <translation>Commodore</translation>
    </message>
    <message>
        <source>Kapitaen zur See</source>
        <translation>Capitaine de vaisseau</translation>
    </message>
    <message>
        <source>Fregattenkapitaen</source>
        <translation>Capitaine de frégate</translation>
    </message>
    <message>
        <source>Korvettenkapitaen</source>
        <translation>Capitaine de corvette</translation>
    </message>
    <message>
        <source>Kapitaenleutnant</source>
        <translation>Lieutenant de vaisseau</translation>
    </message>
    <message>
        <source>Oberleutnant zur See</source>
        <translation>Enseigne de 1re classe</translation>
    </message>
    <message>
        <source>Leutnant zur See</source>
        <translation>Enseigne de 2e classe</translation>
    </message>
    <message>
        <source>Oberfaehnrich zur See</source>
        <translation>Aspirant-major</translation>
    </message>
    <message>
        <source>Faehnrich zur See</source>
        <translation>Aspirant</translation>
    </message>
    <message>
        <source>Stabsoberbootsmann</source>
        <translation>Major</translation>
    </message>
    <message>
        <source>Oberbootsmann</source>
        <translation>Maître principal</translation>
    </message>
    <message>
        <source>Stabsbootsmann</source>
        <translation>Premier maître</translation>
    </message>
    <message>
        <source>Bootsmann</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Obermaat</source>
        <translation>Second maître</translation>
    </message>
    <message>
        <source>Maat</source>
        <translation>Quartier-maître</translation>
    </message>
    <message>
        <source>Matrosenstabsgefreiter</source>
        <translation>Matelot chef</translation>
    </message>
    <message>
        <source>Matrosenobergefreiter</source>
        <translation>Matelot breveté</translation>
    </message>
    <message>
        <source>Matrosengefreiter</source>
        <translation>Matelot de 1re classe</translation>
    </message>
    <message>
        <source>Obermatrose</source>
        <translation>Matelot de 2e classe</translation>
    </message>
    <message>
        <source>Matrose</source>
        <translation>Matelot</translation>
    </message>
    <message>
        <source>Schiffsjunge</source>
        <translation>Mousse</translation>
    </message>
    <message>
        <source>Rekrut</source>
        <translation>Recrue</translation>
    </message>
    <message>
        <source>Landratte</source>
        <translation>Marin d&apos;eau douce</translation>
    </message>
    <message>
        <source>Admiral of the Fleet</source>
        <translation>Amiral de la flotte</translation>
    </message>
    <message>
        <source>Vice-Admiral</source>
        <translation>Vice-amiral</translation>
    </message>
    <message>
        <source>Rear-Admiral</source>
        <translation>Contre-amiral</translation>
    </message>
    <message>
        <source>Lieutenant-Commander</source>
        <translation>Capitaine de corvette</translation>
    </message>
    <message>
        <source>Sub-Lieutenant</source>
        <translation>Enseigne de 1re classe</translation>
    </message>
    <message>
        <source>Acting Sub-Lieutenant</source>
        <translation>Enseigne de 2e classe</translation>
    </message>
    <message>
        <source>Commissioned Gunner</source>
        <translation>Officier canonnier</translation>
    </message>
    <message>
        <source>Naval Cadet</source>
        <translation>Élève officier</translation>
    </message>
    <message>
        <source>Petty Officer</source>
        <translation>Quartier-maître</translation>
    </message>
    <message>
        <source>Leading Seaman</source>
        <translation>Matelot chef</translation>
    </message>
    <message>
        <source>Able Seaman</source>
        <translation>Matelot breveté</translation>
    </message>
    <message>
        <source>Ordinary Seaman</source>
        <translation>Matelot</translation>
    </message>
    <message>
        <source>Boy 1st Class</source>
        <translation>Mousse de 1re classe</translation>
    </message>
    <message>
        <source>Boy 2nd Class</source>
        <translation>Mousse de 2e classe</translation>
    </message>
    <message>
        <source>Stoker 1st Class</source>
        <translation>Chauffeur 1re classe</translation>
    </message>
    <message>
        <source>Stoker 2nd Class</source>
        <translation>Chauffeur 2e classe</translation>
    </message>
    <message>
        <source>Steward</source>
        <translation>Maître d&apos;hôtel</translation>
    </message>
    <message>
        <source>Cook</source>
        <translation>Cuisinier</translation>
    </message>
    <message>
        <source>Powder Monkey</source>
        <translation>Gargoussier</translation>
    </message>
    <message>
        <source>Gensui Kaigun Taisho</source>
        <translation>Gensui Kaigun Taisho</translation>
    </message>
    <message>
        <source>Taisho (Admiral)</source>
        <translation>Taisho (amiral)</translation>
    </message>
    <message>
        <source>Chujo (Vice Admiral)</source>
        <translation>Chujo (vice-amiral)</translation>
    </message>
    <message>
        <source>Shosho (Rear Admiral)</source>
        <translation>Shosho (contre-amiral)</translation>
    </message>
    <message>
        <source>Taisa (Captain)</source>
        <translation>Taisa (capitaine)</translation>
    </message>
    <message>
        <source>Chusa (Commander)</source>
        <translation>Chusa (cap. frégate)</translation>
    </message>
    <message>
        <source>Shosa (Lt. Commander)</source>
        <translation>Shosa (cap. corvette)</translation>
    </message>
    <message>
        <source>Tai-i (Lieutenant)</source>
        <translation>Tai-i (lieutenant)</translation>
    </message>
    <message>
        <source>Chu-i (Lt. Junior Gr.)</source>
        <translation>Chu-i (enseigne 1re cl.)</translation>
    </message>
    <message>
        <source>Sho-i (Ensign)</source>
        <translation>Sho-i (enseigne 2e cl.)</translation>
    </message>
    <message>
        <source>Shoi Kohosei (Cadet)</source>
        <translation>Shoi Kohosei (élève)</translation>
    </message>
    <message>
        <source>Heisocho (Warrant Off.)</source>
        <translation>Heisocho (maître pr.)</translation>
    </message>
    <message>
        <source>Joto Heiso (Chief PO)</source>
        <translation>Joto Heiso (second m.)</translation>
    </message>
    <message>
        <source>Itto Heiso (PO 1st Cl.)</source>
        <translation>Itto Heiso (QM 1re)</translation>
    </message>
    <message>
        <source>Nito Heiso (PO 2nd Cl.)</source>
        <translation>Nito Heiso (QM 2e)</translation>
    </message>
    <message>
        <source>Santo Heiso (PO 3rd Cl)</source>
        <translation>Santo Heiso (QM 3e)</translation>
    </message>
    <message>
        <source>Heicho (Leading Seaman)</source>
        <translation>Heicho (matelot chef)</translation>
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
        <translation>Recrue du Kaiheidan</translation>
    </message>
    <message>
        <source>Cook&apos;s Mate</source>
        <translation>Aide-cuisinier</translation>
    </message>
    <message>
        <source>Mess Boy</source>
        <translation>Mousse de carré</translation>
    </message>
    <message>
        <source>Deck Hand</source>
        <translation>Matelot de pont</translation>
    </message>
</context>
</TS>
