<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>Premi di nuovo «PAUSA» per continuare a giocare!</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>Tavoliere</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>%1 tessere rimaste</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>tessera</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libera</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>nessun lato aperto</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>strato %1, riga %2, colonna %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 selezionata</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>Rifiutata: %1 è coperta</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>Rifiutata: %1 non ha lati aperti</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>Non è una coppia: %1 e %2 sono diverse</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>Rifiutata: %1 e %2 non hanno un lato aperto in comune</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>Coppia tolta: %1. %2 tessere rimaste</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>Suggerimento: %1 e %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>Nessuna coppia rimasta</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>Tavoliere sgombro. Hai vinto</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>Allenamento: prendi %1 e %2</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>Punteggio %1. Tempo rimasto %2. %3 tessere rimaste su %4.</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>Selezione annullata</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>quick</source>
        <translation>rapido</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standard</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>Non ancora giocato</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>%1 su %2 completate</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>, migliore %1</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 rimasti</translation>
    </message>
    <message>
        <source>last played %1</source>
        <translation>ultima partita %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 tessere, %2 strati, %3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>Scegli disposizione</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>Scegli set di tessere</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>Scegli sfondo</translation>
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
        <translation>File di Tarnwick (*.twk);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Guida di Brellow Tarnwick</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>Scegli l&apos;altezza delle tessere</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>                      CONGRATULATIONS!
    You&apos;ve got a high score, so you may figure in
                            HALL OF FAME!</source>
        <translation>                      CONGRATULAZIONI!
    Hai ottenuto un punteggio alto e puoi entrare
                            NELL&apos;ALBO D&apos;ORO!</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>Scrivi il tuo nome qui sotto:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Albo d&apos;oro</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Allenamento</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>_&amp;FAST demo 1/10 s</source>
        <translation>_&amp;VELOCE demo 1/10 s</translation>
    </message>
    <message>
        <source>&amp;NORMAL demo 1/2 s</source>
        <translation>&amp;NORMALE demo 1/2 s</translation>
    </message>
    <message>
        <source>SLO&amp;W_ demo 1 s</source>
        <translation>LEN&amp;TA_ demo 1 s</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Ricomincia partita</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Salva partita</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>&amp;Carica partita</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>&amp;Suggerimento</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>&amp;Livello di difficoltà</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difficile</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Set di tessere</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>S&amp;fondo</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nessuno</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>S&amp;uono sì/no</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>&amp;Altezza tessere</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>&amp;Colore dell&apos;ombra</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>Cancella &amp;tutti i punteggi</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>Albo d&apos;o&amp;ro</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aiu&amp;to</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>Scegli &amp;disposizione...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>Sc&amp;egli set di tessere...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>Sce&amp;gli sfondo...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>Avvisa quando la partita è persa</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>Suggerimenti sicuri</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> Non hai ancora iniziato una partita!</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            Questa è la modalità demo!</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     Seleziona le tessere indicate 
 con un semplice clic del tasto sinistro!</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> Non hai tolto nessuna tessera,
 quindi non c&apos;è nessuna mossa da annullare!</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> Non hai ancora iniziato una partita, 
 quindi non c&apos;è niente da ripristinare!</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>Vuoi uscire dalla modalità demo?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  Seleziona l&apos;altra tessera!</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> Congratulazioni! Hai tolto tutte le tessere! 
 Ora prova da solo, senza il mio aiuto! 
 Puoi usare l&apos;opzione &lt;&lt; Suggerimento &gt;&gt;! </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Congratulazioni</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>Questa partita è stata caricata da un file e non ha una soluzione registrata.
Demo e allenamento tornano disponibili dalla prossima nuova partita.</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>Lo schema «%1» non può essere distribuito:
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>il set di tessere non ha figure.</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>la sua riga di distribuzione chiede un numero negativo di tipi di figura.</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>chiede %1 tipi di figura, ma il set di tessere ha solo %2 figure.</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>il suo numero di tessere (%1) non è pari.</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>ha %1 tessere ma solo %2 posizioni.</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>le sue figure bastano per %1 coppie, meno delle %2 coppie del tavolo.</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>in %1 tentativi non è stato trovato alcun modo di collocare tutte le sue tessere.</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>non è stato possibile trovare una figura per ogni coppia.</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>Il file di schema «%1» non può essere usato:
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>la sua prima riga supera i 998 caratteri.</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>il dato «%1» manca o non è un numero.</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>indicatore delle metà</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>numero di tessere</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>facile</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>riga di distribuzione</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>un numero della riga di distribuzione «%1» manca o non è un numero.</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>tempo concesso</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>il record di tessera %1 è incompleto.</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>il record di tessera %1 contiene qualcosa che non è un numero.</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>il record di tessera %1 indica il livello %2, fuori da 0 a 19.</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>il livello %1 ha più di 200 tessere.</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>il record di tessera %1 non ha larghezza o altezza.</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>dichiara %1 tessere ma ne elenca %2.</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>il tempo concesso «%1» è negativo.</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>la riga di distribuzione «%1» non è valida.</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>la riga di distribuzione «%1» ha posto per %2 tessere, meno di %3.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>supera i %1 byte, molto più di quanto serva a uno schema.</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>Impossibile aprire il file in lettura!</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Errore di I/O</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               Congratulazioni !!!        
 Sei riuscito a togliere tutte le tessere!</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               Congratulazioni !!!        
 Sei riuscito a finire la partita prima della scadenza!</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>Ottieni %d punti bonus!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Congratulazioni!</translation>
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
        <translation>     Nessuna coppia rimasta! 
     Partita finita! 
 Puoi ripristinare la posizione iniziale 
 con l&apos;opzione &lt;&lt; Ricomincia partita &gt;&gt; 
 Puoi anche iniziare una nuova partita! 

         Ti auguriamo buona fortuna!!!</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>file di schema</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>file del set di tessere</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>immagine delle tessere</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>immagine di sfondo</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>difficoltà</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punteggio</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>tessere rimaste</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>tempo rimasto</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>finisce prima della riga «%1» (riga %2).</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>la riga %1 («%2») contiene un byte nullo.</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>la riga %1 («%2») supera i %3 caratteri.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>la riga %1 contiene «%2», un numero troppo grande.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>la riga %1 contiene «%2», che non è un numero.</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>finisce prima del dato «%1».</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>La partita salvata «%1» non può essere caricata:
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>è troppo grande per essere una partita salvata.</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>la riga %1 indica la difficoltà %2, non 1, 2 o 3.</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>il suo file di schema «%1» non può essere aperto.</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>la riga %1 indica %2 millisecondi rimasti, fuori da 0 a %3, il tempo concesso dal suo schema a questa difficoltà.</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>contiene %1 righe di tessere, ma il suo file di schema «%2» ha %3 tessere, che richiedono %4 righe.</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>il suo file del set di tessere «%1» non può essere aperto.</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>la riga %1 indica %2 come presenza di una tessera, non 0 o 1.</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>la riga %1 indica la figura %2, ma il file del set di tessere «%3» ha le figure da 0 a %4.</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>la riga %1 indica %2 tessere rimaste, ma sul tavolo ci sono %3 tessere.</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>Impossibile caricare il file!</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>errore!</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>Non c&apos;è alcun file di set di tessere né sfondo!</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>Errore fatale!</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>Nessun file *.til nella cartella corrente!
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>Nessun file *.lev nella cartella corrente!
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>Nessun file *.b1 nella cartella corrente!
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>Impossibile aprire il file del set di tessere!</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>Devi iniziare una partita.</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>Impossibile aprire il file in scrittura!</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>Impossibile rinominare il file!</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>Impossibile caricare l&apos;immagine!</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>Errore nell&apos;elaborazione dell&apos;immagine!</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>Impossibile creare l&apos;immagine!</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          Hai %1 punti! 
 Il punteggio non basta per l&apos;Albo d&apos;oro!
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>Impossibile allocare memoria!</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>Impossibile aprire il file della classifica!</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>Vuoi davvero cancellare tutti i punteggi?
 TUTTI i punteggi dell&apos;ALBO D&apos;ORO saranno cancellati!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>I tuoi record per disposizione in «records.dat» non possono essere letti e non vengono mostrati.
Il file resta com&apos;è fino alla fine della tua prossima partita.</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>I tuoi record per disposizione non possono essere salvati in «records.dat».</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>Nessun suggerimento può aiutare: questo tavoliere non si può più svuotare.
Annulla le ultime coppie o ricomincia la partita.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>facilissimo</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>difficile</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTI</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TEMPO</translation>
    </message>
</context>
<context>
    <name>tarnwick::ChooserDialog</name>
    <message>
        <source>cannot be read</source>
        <translation>illeggibile</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostra:</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>Tutte le dimensioni</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>Rapido (meno di 80 tessere)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>Grande (oltre 200 tessere)</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>Mostra disposizioni di dimensione</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Scegli</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Albo d&apos;oro</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2, %3 punti, tempo %4, %5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Ancora nessun risultato.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>Questo tavoliere non si può più svuotare. Annulla una coppia per tornare a un tavoliere che si può svuotare.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>Questo tavoliere non si può più svuotare. Annulla %1 coppie per tornare a un tavoliere che si può svuotare.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>Questo tavoliere non si può più svuotare. Ricomincia la partita o iniziane una nuova.</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>Altezza tessere</translation>
    </message>
</context>
</TS>
