<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>Drücken Sie erneut „PAUSE“, um weiterzuspielen!</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>%1 Steine übrig</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>bedeckt</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>keine offene Seite</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>Ebene %1, Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>Abgelehnt: %1 ist bedeckt</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>Abgelehnt: %1 hat keine offene Seite</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>Kein Paar: %1 und %2 sind verschieden</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>Abgelehnt: %1 und %2 haben keine gemeinsame offene Seite</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>Paar entfernt: %1. %2 Steine übrig</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>Tipp: %1 und %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>Keine Paare mehr</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>Spielfeld geräumt. Sie haben gewonnen</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>Training: Nehmen Sie %1 und %2</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>Punkte %1. Restzeit %2. %3 von %4 Steinen übrig.</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>Auswahl aufgehoben</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>quick</source>
        <translation>kurz</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>Noch nicht gespielt</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>%1 von %2 geschafft</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>, beste %1</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 übrig</translation>
    </message>
    <message>
        <source>last played %1</source>
        <translation>zuletzt gespielt %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 Steine, %2 Ebenen, %3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>Layout wählen</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>Steinsatz wählen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>Hintergrund wählen</translation>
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
        <translation>Tarnwick-Dateien (*.twk);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Brellow Tarnwick – Hilfe</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>Steinhöhe wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>                      CONGRATULATIONS!
    You&apos;ve got a high score, so you may figure in
                            HALL OF FAME!</source>
        <translation>                      GLÜCKWUNSCH!
    Mit diesem Spitzenwert kommen Sie in die
                            RUHMESHALLE!</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>Bitte geben Sie unten Ihren Namen ein:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Training</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>_&amp;FAST demo 1/10 s</source>
        <translation>_&amp;SCHNELLE Demo 1/10 s</translation>
    </message>
    <message>
        <source>&amp;NORMAL demo 1/2 s</source>
        <translation>&amp;NORMALE Demo 1/2 s</translation>
    </message>
    <message>
        <source>SLO&amp;W_ demo 1 s</source>
        <translation>LANGSA&amp;ME_ Demo 1 s</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Neu starten</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>&amp;Tipp holen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>&amp;Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>S&amp;chwer</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>S&amp;teinsatz</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>T&amp;on ein/aus</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>Steinh&amp;öhe</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>Schatten&amp;farbe</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>&amp;Alle Punkte löschen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>Ruhmes&amp;halle</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>Layout &amp;wählen...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>Steinsatz w&amp;ählen...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>Hinter&amp;grund wählen...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>Warnen, wenn das Spiel verloren ist</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>Sichere Tipps</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> Sie haben noch kein Spiel begonnen!</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            Dies ist der Demo-Modus!</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     Wählen Sie markierte Steine 
 mit einem einfachen Klick der linken Maustaste!</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> Sie haben noch keinen Stein entfernt,
 also gibt es keinen Zug zum Zurücknehmen!</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> Sie haben noch kein Spiel begonnen, 
 also gibt es nichts wiederherzustellen!</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>Möchten Sie den Demo-Modus beenden?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  Wählen Sie den anderen Stein!</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> Glückwunsch! Sie haben alle Steine entfernt! 
 Versuchen Sie es jetzt allein, ohne meine Hilfe! 
 Sie können die Option &lt;&lt; Tipp holen &gt;&gt; nutzen! </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>Dieses Spiel wurde aus einer Datei geladen und hat keine aufgezeichnete Lösung.
Demo und Training gibt es ab dem nächsten neuen Spiel wieder.</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>Das Layout „%1“ kann nicht ausgeteilt werden:
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>Der Steinsatz hat keine Bilder.</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>Seine Geberzeile verlangt eine negative Zahl von Bildarten.</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>Es verlangt %1 Bildarten, aber der Steinsatz hat nur %2 Bilder.</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>Seine Anzahl an Steinen (%1) ist keine gerade Zahl.</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>Es hat %1 Steine, aber nur %2 Plätze.</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>Seine Bilder reichen für %1 Paare, weniger als die %2 Paare des Spielfelds.</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>In %1 Versuchen wurde keine Möglichkeit gefunden, alle seine Steine zu legen.</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>Es wurde nicht für jedes Paar ein Bild gefunden.</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>Die Layout-Datei „%1“ kann nicht verwendet werden:
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>Ihre erste Zeile ist länger als 998 Zeichen.</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>Angabe „%1“ fehlt oder ist keine Zahl.</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>Halbierungs-Schalter</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>Anzahl der Steine</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>Geberzeile</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>Eine Zahl der Geberzeile „%1“ fehlt oder ist keine Zahl.</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>Zeitvorgabe</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>Steineintrag %1 ist unvollständig.</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>Steineintrag %1 enthält etwas, das keine Zahl ist.</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>Steineintrag %1 nennt Ebene %2, außerhalb von 0 bis 19.</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>Ebene %1 hat mehr als 200 Steine.</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>Steineintrag %1 hat keine Breite oder keine Höhe.</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>Sie gibt %1 Steine an, führt aber %2 auf.</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>Die Zeitvorgabe „%1“ ist negativ.</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>Die Geberzeile „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>Die Geberzeile „%1“ hat Platz für %2 Steine, weniger als %3.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>Sie ist größer als %1 Bytes, weit mehr als ein Layout braucht.</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>Die Datei kann nicht zum Lesen geöffnet werden!</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>E/A-Fehler</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               Glückwunsch !!!        
 Sie haben alle Steine entfernt!</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               Glückwunsch !!!        
 Sie haben das Spiel vor Ablauf der Zeit beendet!</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>Sie erhalten %d Bonuspunkte!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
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
        <translation>     Keine Paare mehr! 
     Spiel vorbei! 
 Sie können die Ausgangsstellung wiederherstellen 
 mit der Option &lt;&lt; Spiel neu starten &gt;&gt; 
 Sie können auch ein neues Spiel beginnen! 

         Wir wünschen Ihnen viel Glück!!!</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>Layout-Datei</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>Steinsatz-Datei</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>Steinbild</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Punktzahl</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>verbleibende Steine</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>verbleibende Zeit</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>Sie endet vor der Zeile „%1“ (Zeile %2).</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>Zeile %1 („%2“) enthält ein Null-Byte.</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>Zeile %1 („%2“) ist länger als %3 Zeichen.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>Zeile %1 enthält „%2“, eine zu große Zahl.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>Zeile %1 enthält „%2“, das keine Zahl ist.</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>Sie endet vor der Angabe „%1“.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>Das gespeicherte Spiel „%1“ kann nicht geladen werden:
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>Sie ist viel zu groß für ein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>Zeile %1 gibt die Schwierigkeit %2 an, nicht 1, 2 oder 3.</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>Seine Layout-Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>Zeile %1 gibt %2 Millisekunden Restzeit an, außerhalb von 0 bis %3, der Zeitvorgabe seines Layouts bei dieser Schwierigkeit.</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>Es enthält %1 Steinzeilen, aber seine Layout-Datei „%2“ hat %3 Steine, die %4 Zeilen brauchen.</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>Seine Steinsatz-Datei „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>Zeile %1 gibt als Anwesenheit eines Steins %2 an, nicht 0 oder 1.</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>Zeile %1 gibt das Bild %2 an, aber die Steinsatz-Datei „%3“ hat die Bilder 0 bis %4.</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>Zeile %1 gibt %2 verbleibende Steine an, aber %3 Steine liegen auf dem Feld.</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Die Datei kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>Die Datei kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>Es gibt keine Steinsatz-Datei und keinen Hintergrund!</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>Schwerer Fehler!</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>Keine *.til-Dateien im aktuellen Verzeichnis!
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>Keine *.lev-Dateien im aktuellen Verzeichnis!
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>Keine *.b1-Dateien im aktuellen Verzeichnis!
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>Die Steinsatz-Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>Sie müssen ein Spiel beginnen.</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>Die Datei kann nicht zum Schreiben geöffnet werden!</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>Die Datei kann nicht umbenannt werden!</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>Das Bild kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>Fehler beim Verarbeiten des Bildes!</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>Das Bild kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          Sie haben %1 Punkte! 
 Das reicht nicht für die Ruhmeshalle!
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>Kein Speicher verfügbar!</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>Die Datei mit der Rangliste kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>Möchten Sie wirklich alle Punktestände löschen?
 ALLE Einträge der RUHMESHALLE werden gelöscht!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>Ihre Layout-Rekorde in „records.dat“ können nicht gelesen werden und werden nicht angezeigt.
Die Datei bleibt unverändert, bis Ihr nächstes Spiel endet.</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>Ihre Layout-Rekorde können nicht in „records.dat“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>Kein Tipp hilft mehr: Dieses Spielfeld lässt sich nicht mehr abräumen.
Nehmen Sie Ihre letzten Paare zurück oder starten Sie das Spiel neu.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>leicht</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>schwer</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
</context>
<context>
    <name>tarnwick::ChooserDialog</name>
    <message>
        <source>cannot be read</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>Alle Größen</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>Kurz (unter 80 Steine)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>Groß (über 200 Steine)</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>Layouts dieser Größe zeigen</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wählen</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Ruhmeshalle</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2, %3 Punkte, Zeit %4, %5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Noch keine Ergebnisse.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>Dieses Spielfeld lässt sich nicht mehr abräumen. Nehmen Sie ein Paar zurück, um wieder zu einem lösbaren Spielfeld zu kommen.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>Dieses Spielfeld lässt sich nicht mehr abräumen. Nehmen Sie %1 Paare zurück, um wieder zu einem lösbaren Spielfeld zu kommen.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>Dieses Spielfeld lässt sich nicht mehr abräumen. Starten Sie das Spiel neu oder beginnen Sie ein neues.</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>Steinhöhe</translation>
    </message>
</context>
</TS>
