<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>Naciśnij ponownie „PAUZA”, aby grać dalej!</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>pozostało kamieni: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>kamień</translation>
    </message>
    <message>
        <source>free</source>
        <translation>wolny</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryty</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>brak otwartego boku</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>warstwa %1, rząd %2, kolumna %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Wybrano %1</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>Odrzucono: %1 jest zakryty</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>Odrzucono: %1 nie ma otwartego boku</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>To nie para: %1 i %2 się różnią</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>Odrzucono: %1 i %2 nie mają wspólnego otwartego boku</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>Zdjęto parę: %1. Pozostało kamieni: %2</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>Podpowiedź: %1 i %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>Brak par</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>Plansza oczyszczona. Wygrana</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>Trening: weź %1 i %2</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>Wynik %1. Pozostały czas %2. Pozostało %3 z %4 kamieni.</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>Wybór anulowany</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>quick</source>
        <translation>szybki</translation>
    </message>
    <message>
        <source>large</source>
        <translation>duży</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>standardowy</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>Jeszcze nie grano</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>Ukończono %1 z %2</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>, najlepszy %1</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, zostało %1</translation>
    </message>
    <message>
        <source>last played %1</source>
        <translation>ostatnia gra %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 kamieni, %2 warstw, %3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>Wybierz układ</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>Wybierz zestaw kamieni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>Wybierz tło</translation>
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
        <translation>Pliki Tarnwick (*.twk);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Brellow Tarnwick – pomoc</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>Wybierz wysokość kamieni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>                      CONGRATULATIONS!
    You&apos;ve got a high score, so you may figure in
                            HALL OF FAME!</source>
        <translation>                      GRATULACJE!
    Masz wysoki wynik, więc możesz trafić do
                            GALERII SŁAWY!</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>Wpisz poniżej swoje imię:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Galeria sław</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Trening</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>_&amp;FAST demo 1/10 s</source>
        <translation>_&amp;SZYBKIE demo 1/10 s</translation>
    </message>
    <message>
        <source>&amp;NORMAL demo 1/2 s</source>
        <translation>&amp;NORMALNE demo 1/2 s</translation>
    </message>
    <message>
        <source>SLO&amp;W_ demo 1 s</source>
        <translation>&amp;WOLNE_ demo 1 s</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Zacznij od nowa</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>Zapi&amp;sz grę</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>&amp;Wczytaj grę</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>&amp;Podpowiedź</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>&amp;Poziom trudności</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>Ł&amp;atwy</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>Ś&amp;redni</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Trudny</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Zestaw kamieni</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Tło</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Brak</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>&amp;Dźwięk wł./wył.</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>&amp;Wysokość kamieni</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>&amp;Kolor cienia</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>Wyczyść wszystkie w&amp;yniki</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>Galeria &amp;sław</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;auza</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>O p&amp;rogramie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>Wybierz &amp;układ...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>Wy&amp;bierz zestaw kamieni...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>Wyb&amp;ierz tło...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>Ostrzegaj, gdy plansza jest przegrana</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>Bezpieczne podpowiedzi</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> Nie rozpocząłeś jeszcze gry!</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            To jest tryb demonstracyjny!</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     Wybieraj wskazane kamienie 
 zwykłym kliknięciem lewego przycisku!</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> Nie usunąłeś żadnego kamienia,
 więc nie ma ruchu do cofnięcia!</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> Nie rozpocząłeś jeszcze gry, 
 więc nie ma czego przywracać!</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>Czy chcesz zakończyć tryb demonstracyjny?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  Wybierz drugi kamień!</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> Gratulacje! Udało ci się usunąć wszystkie kamienie! 
 Teraz spróbuj sam, bez mojej pomocy! 
 Możesz użyć opcji &lt;&lt; Podpowiedź &gt;&gt;! </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>Ta gra została wczytana z pliku i nie ma zapisanego rozwiązania.
Demo i trening wrócą od następnej nowej gry.</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>Układu „%1” nie da się rozdać:
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>zestaw kamieni nie ma żadnych obrazków.</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>jego wiersz rozdania żąda ujemnej liczby rodzajów obrazków.</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>żąda %1 rodzajów obrazków, a zestaw kamieni ma tylko %2 obrazków.</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>jego liczba kamieni (%1) nie jest parzysta.</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>ma %1 kamieni, ale tylko %2 miejsc.</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>jego obrazki wystarczają na %1 par, mniej niż %2 par planszy.</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>w %1 próbach nie znaleziono sposobu ułożenia wszystkich jego kamieni.</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>nie udało się znaleźć obrazka dla każdej pary.</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>Pliku układu „%1” nie można użyć:
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>jego pierwszy wiersz ma więcej niż 998 znaków.</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>brak wartości „%1” albo nie jest to liczba.</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>znacznik połówek</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>liczba kamieni</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>łatwy</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średni</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>trudny</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>wiersz rozdania</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>brak liczby w wierszu rozdania „%1” albo nie jest to liczba.</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>limit czasu</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>zapis kamienia %1 jest niepełny.</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>zapis kamienia %1 zawiera coś, co nie jest liczbą.</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>zapis kamienia %1 podaje warstwę %2, spoza zakresu 0–19.</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>warstwa %1 ma więcej niż 200 kamieni.</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>zapis kamienia %1 nie ma szerokości albo wysokości.</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>deklaruje %1 kamieni, a wymienia %2.</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>limit czasu „%1” jest ujemny.</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>wiersz rozdania „%1” jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>wiersz rozdania „%1” mieści %2 kamieni, mniej niż %3.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>ma ponad %1 bajtów, znacznie więcej, niż potrzebuje jakikolwiek układ.</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>Nie można otworzyć pliku do odczytu!</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               Gratulacje !!!        
 Udało ci się usunąć wszystkie kamienie!</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               Gratulacje !!!        
 Udało ci się skończyć grę przed czasem!</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>Dostajesz %d punktów premii!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Premia</translation>
    </message>
    <message>
        <source>     No matches left! 
     Game Over ! 
 You may restore original configuration 
 using the option &lt;&lt; Restart game&gt;&gt; 
 Also, you may start a new game! 

         We wish you good luck!!!</source>
        <translation>     Brak pasujących par! 
     Koniec gry! 
 Możesz przywrócić układ początkowy 
 opcją &lt;&lt; Zacznij od nowa &gt;&gt; 
 Możesz też rozpocząć nową grę! 

         Życzymy powodzenia!!!</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>plik układu</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>plik zestawu kamieni</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>obrazek kamieni</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>obrazek tła</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>poziom trudności</translation>
    </message>
    <message>
        <source>score</source>
        <translation>wynik</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>pozostałe kamienie</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>pozostały czas</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>kończy się przed wierszem „%1” (wiersz %2).</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>wiersz %1 („%2”) zawiera bajt zerowy.</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>wiersz %1 („%2”) ma więcej niż %3 znaków.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>wiersz %1 zawiera „%2”, zbyt dużą liczbę.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>wiersz %1 zawiera „%2”, co nie jest liczbą.</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>kończy się przed wartością „%1”.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>Zapisanej gry „%1” nie można wczytać:
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>jest o wiele za duży jak na zapisaną grę.</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>wiersz %1 podaje poziom trudności %2, a nie 1, 2 lub 3.</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>nie można otworzyć jej pliku układu „%1”.</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>wiersz %1 podaje %2 ms pozostałego czasu, spoza zakresu od 0 do %3, czyli limitu jej układu na tym poziomie.</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>zawiera %1 wierszy kamieni, ale jej plik układu „%2” ma %3 kamieni, które zajmują %4 wierszy.</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>nie można otworzyć jej pliku zestawu kamieni „%1”.</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>wiersz %1 podaje obecność kamienia jako %2, a nie 0 lub 1.</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>wiersz %1 podaje obrazek %2, ale plik zestawu kamieni „%3” ma obrazki od 0 do %4.</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>wiersz %1 podaje %2 pozostałych kamieni, ale na planszy leży %3 kamieni.</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Nie można zapisać pliku!</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>Nie można wczytać pliku!</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>błąd!</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>Nie ma żadnego pliku zestawu kamieni ani tła!</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>Błąd krytyczny!</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>Brak plików *.til w bieżącym katalogu!
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>Brak plików *.lev w bieżącym katalogu!
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>Brak plików *.b1 w bieżącym katalogu!
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>Nie można otworzyć pliku zestawu kamieni!</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>Musisz rozpocząć grę.</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>Nie można otworzyć pliku do zapisu!</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>Nie można zmienić nazwy pliku!</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>Nie można wczytać obrazka!</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>Błąd podczas przetwarzania obrazka!</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>Nie można utworzyć obrazka!</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          Masz %1 punktów! 
 Ten wynik nie wystarcza do Galerii sław!
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>Nie można przydzielić pamięci!</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>Nie można otworzyć pliku z rankingiem!</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>Czy na pewno chcesz wyczyścić wszystkie wyniki?
 WSZYSTKIE wyniki w GALERII SŁAW zostaną usunięte!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>Nie można odczytać Twoich rekordów układów z „records.dat”, więc nie są pokazywane.
Plik pozostaje bez zmian do końca Twojej następnej gry.</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>Nie można zapisać Twoich rekordów układów w „records.dat”.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>Żadna podpowiedź nie pomoże: tej planszy nie da się już wyczyścić.
Cofnij ostatnie pary albo zacznij grę od nowa.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>najłatwiejszy</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>średni</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>trudny</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>WYNIK</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>CZAS</translation>
    </message>
</context>
<context>
    <name>tarnwick::ChooserDialog</name>
    <message>
        <source>cannot be read</source>
        <translation>nie można odczytać</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Pokaż:</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>Wszystkie rozmiary</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>Szybki (poniżej 80 kamieni)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>Duży (ponad 200 kamieni)</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>Pokaż układy rozmiaru</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Galeria sław</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2, %3 pkt, czas %4, %5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Brak wyników.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>Tej planszy nie da się już wyczyścić. Cofnij jedną parę, aby wrócić do planszy, którą da się wyczyścić.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>Tej planszy nie da się już wyczyścić. Liczba par do cofnięcia, aby wrócić do planszy, którą da się wyczyścić: %1.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>Tej planszy nie da się już wyczyścić. Zacznij grę od nowa albo rozpocznij nową.</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>Wysokość kamieni</translation>
    </message>
</context>
</TS>
