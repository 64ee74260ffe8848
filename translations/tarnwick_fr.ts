<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>Appuyez de nouveau sur « PAUSE » pour continuer à jouer !</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>%1 tuiles restantes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>tuile</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>couverte</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>aucun côté ouvert</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>couche %1, rangée %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 sélectionnée</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>Refusé : %1 est couverte</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>Refusé : %1 n&apos;a aucun côté ouvert</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>Pas une paire : %1 et %2 diffèrent</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>Refusé : %1 et %2 n&apos;ont aucun côté ouvert en commun</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>Paire retirée : %1. %2 tuiles restantes</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>Indice : %1 et %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>Plus aucune paire</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>Plateau vidé. Vous avez gagné</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>Entraînement : prenez %1 et %2</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>Score %1. Temps restant %2. %3 tuiles sur %4 restantes.</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>Sélection annulée</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>quick</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>Pas encore joué</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>%1 sur %2 réussies</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>, meilleur %1</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 restantes</translation>
    </message>
    <message>
        <source>last played %1</source>
        <translation>dernière partie %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 tuiles, %2 couches, %3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>Choisir la disposition</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>Choisir le jeu de tuiles</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>Choisir le fond</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Tarnwick files (*.twk);;All files (*)</source>
        <translation>Fichiers Tarnwick (*.twk);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Aide de Brellow Tarnwick</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>Choisir la hauteur des tuiles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>                      CONGRATULATIONS!
    You&apos;ve got a high score, so you may figure in
                            HALL OF FAME!</source>
        <translation>                      FÉLICITATIONS !
    Votre score est assez élevé pour figurer au
                            TABLEAU D&apos;HONNEUR !</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>Veuillez saisir votre nom ci-dessous :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Entraînement</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Démo</translation>
    </message>
    <message>
        <source>_&amp;FAST demo 1/10 s</source>
        <translation>_&amp;RAPIDE démo 1/10 s</translation>
    </message>
    <message>
        <source>&amp;NORMAL demo 1/2 s</source>
        <translation>&amp;NORMALE démo 1/2 s</translation>
    </message>
    <message>
        <source>SLO&amp;W_ demo 1 s</source>
        <translation>LEN&amp;TE_ démo 1 s</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Recommencer la partie</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>Enre&amp;gistrer la partie</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>&amp;Niveau de difficulté</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyen</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Jeu de tuiles</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>&amp;Son oui/non</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>&amp;Hauteur des tuiles</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>C&amp;ouleur de l&apos;ombre</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>&amp;Effacer tous les scores</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À p&amp;ropos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>C&amp;hoisir la disposition...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>&amp;Choisir le jeu de tuiles...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>Cho&amp;isir le fond...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>Avertir quand la partie est perdue</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>Indices sûrs</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> Vous n&apos;avez pas encore commencé de partie !</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            Ceci est le mode démo !</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     Sélectionnez les tuiles indiquées 
 d&apos;un simple clic du bouton gauche !</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> Vous n&apos;avez retiré aucune tuile,
 il n&apos;y a donc aucun coup à annuler !</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> Vous n&apos;avez pas encore commencé de partie, 
 il n&apos;y a donc rien à rétablir !</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>Voulez-vous quitter le mode démo ?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  Sélectionnez l&apos;autre tuile !</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> Félicitations ! Vous avez retiré toutes les tuiles ! 
 Essayez maintenant seul, sans mon aide ! 
 Vous pouvez utiliser l&apos;option &lt;&lt; Indice &gt;&gt; ! </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>Cette partie a été chargée depuis un fichier et n&apos;a pas de solution enregistrée.
La démo et l&apos;entraînement reviennent dès la prochaine nouvelle partie.</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>La disposition « %1 » ne peut pas être distribuée :
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>le jeu de tuiles n&apos;a aucune face.</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>sa ligne de distribution demande un nombre négatif de sortes de faces.</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>elle demande %1 sortes de faces, mais le jeu de tuiles n&apos;a que %2 faces.</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>son nombre de tuiles (%1) n&apos;est pas pair.</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>elle a %1 tuiles mais seulement %2 emplacements.</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>ses faces suffisent pour %1 paires, moins que les %2 paires du plateau.</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>aucune façon de placer toutes ses tuiles n&apos;a été trouvée en %1 essais.</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>aucune face n&apos;a pu être trouvée pour chaque paire.</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>Le fichier de disposition « %1 » est inutilisable :
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>sa première ligne dépasse 998 caractères.</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>la donnée « %1 » manque ou n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>indicateur de moitiés</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>nombre de tuiles</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>ligne de distribution</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>un nombre de la ligne de distribution « %1 » manque ou n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>temps accordé</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>l&apos;enregistrement de tuile %1 est incomplet.</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>l&apos;enregistrement de tuile %1 contient autre chose qu&apos;un nombre.</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>l&apos;enregistrement de tuile %1 indique la couche %2, hors de 0 à 19.</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>la couche %1 a plus de 200 tuiles.</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>l&apos;enregistrement de tuile %1 n&apos;a ni largeur ni hauteur.</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>il annonce %1 tuiles mais en liste %2.</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>le temps accordé « %1 » est négatif.</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>la ligne de distribution « %1 » n&apos;est pas valable.</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>la ligne de distribution « %1 » a de la place pour %2 tuiles, moins que %3.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>il dépasse %1 octets, bien plus qu&apos;il n&apos;en faut à une disposition.</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>Impossible d&apos;ouvrir le fichier en lecture !</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Erreur d&apos;E/S</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               Félicitations !!!        
 Vous avez retiré toutes les tuiles !</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               Félicitations !!!        
 Vous avez fini la partie avant la limite !</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>Vous obtenez %d points de bonus !</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>     No matches left! 
     Game Over ! 
 You may restore original configuration 
 using the option &lt;&lt; Restart game&gt;&gt; 
 Also, you may start a new game! 

         We wish you good luck!!!</source>
        <translation>     Plus aucune paire ! 
     Partie terminée ! 
 Vous pouvez rétablir la position de départ 
 avec l&apos;option &lt;&lt; Recommencer la partie &gt;&gt; 
 Vous pouvez aussi commencer une nouvelle partie ! 

         Nous vous souhaitons bonne chance !!!</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>fichier de disposition</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>fichier de jeu de tuiles</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>image des tuiles</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>image de fond</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>difficulté</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>tuiles restantes</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>temps restant</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>il se termine avant la ligne « %1 » (ligne %2).</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>la ligne %1 (« %2 ») contient un octet nul.</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>la ligne %1 (« %2 ») dépasse %3 caractères.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>la ligne %1 contient « %2 », un nombre trop grand.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>la ligne %1 contient « %2 », qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>il se termine avant la donnée « %1 ».</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>La partie enregistrée « %1 » ne peut pas être chargée :
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>il est bien trop grand pour être une partie enregistrée.</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>la ligne %1 indique la difficulté %2, et non 1, 2 ou 3.</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>son fichier de disposition « %1 » ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>la ligne %1 indique %2 millisecondes restantes, hors de 0 à %3, le temps accordé par sa disposition à cette difficulté.</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>il contient %1 lignes de tuiles, mais son fichier de disposition « %2 » a %3 tuiles, qui demandent %4 lignes.</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>son fichier de jeu de tuiles « %1 » ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>la ligne %1 indique %2 comme présence d&apos;une tuile, et non 0 ou 1.</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>la ligne %1 indique la face %2, mais le fichier de jeu de tuiles « %3 » a les faces 0 à %4.</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>la ligne %1 indique %2 tuiles restantes, mais %3 tuiles sont sur le plateau.</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>Impossible de charger le fichier !</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>erreur !</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>Il n&apos;y a aucun fichier de jeu de tuiles ni de fond !</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>Erreur fatale !</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>Aucun fichier *.til dans le dossier courant !
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>Aucun fichier *.lev dans le dossier courant !
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>Aucun fichier *.b1 dans le dossier courant !
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>Impossible d&apos;ouvrir le fichier de jeu de tuiles !</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>Vous devez commencer une partie.</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture !</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>Impossible de renommer le fichier !</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>Impossible de charger l&apos;image !</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>Erreur lors du traitement de l&apos;image !</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>Impossible de créer l&apos;image !</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          Vous avez %1 points ! 
 Ce score ne suffit pas pour le Tableau d&apos;honneur !
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>Impossible d&apos;allouer la mémoire !</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>Impossible d&apos;ouvrir le fichier du classement !</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>Voulez-vous vraiment effacer tous les scores ?
 TOUS les scores du TABLEAU D&apos;HONNEUR seront effacés !</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>Vos records par disposition dans « records.dat » ne peuvent pas être lus et ne sont pas affichés.
Le fichier reste tel quel jusqu&apos;à la fin de votre prochaine partie.</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>Vos records par disposition ne peuvent pas être enregistrés dans « records.dat ».</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>Aucun indice ne peut aider : ce plateau ne peut plus être vidé.
Annulez vos dernières paires ou recommencez la partie.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>moyen</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TEMPS</translation>
    </message>
</context>
<context>
    <name>tarnwick::ChooserDialog</name>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Afficher :</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>Toutes les tailles</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>Rapide (moins de 80 tuiles)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>Grand (plus de 200 tuiles)</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>Afficher les dispositions de taille</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choisir</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2, %3 points, temps %4, %5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Aucun résultat pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>Ce plateau ne peut plus être vidé. Annulez une paire pour revenir à un plateau qui peut l'être.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>Ce plateau ne peut plus être vidé. Annulez %1 paires pour revenir à un plateau qui peut l'être.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>Ce plateau ne peut plus être vidé. Recommencez la partie ou commencez-en une nouvelle.</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>Hauteur des tuiles</translation>
    </message>
</context>
</TS>
