<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>¡Pulse «PAUSA» otra vez para seguir jugando!</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>quedan %1 fichas</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>ficha</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>cubierta</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>ningún lado abierto</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>capa %1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 seleccionada</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>Rechazada: %1 está cubierta</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>Rechazada: %1 no tiene ningún lado abierto</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>No es pareja: %1 y %2 son distintas</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>Rechazada: %1 y %2 no tienen ningún lado abierto en común</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>Pareja retirada: %1. Quedan %2 fichas</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>Pista: %1 y %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>No quedan parejas</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>Tablero despejado. Has ganado</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>Entrenamiento: toma %1 y %2</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>Puntuación %1. Tiempo restante %2. Quedan %3 de %4 fichas.</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>Selección anulada</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>quick</source>
        <translation>rápido</translation>
    </message>
    <message>
        <source>large</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>estándar</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>Aún no jugado</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>%1 de %2 completadas</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>, mejor %1</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 restantes</translation>
    </message>
    <message>
        <source>last played %1</source>
        <translation>última partida %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 fichas, %2 capas, %3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>Elegir disposición</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>Elegir juego de fichas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>Elegir fondo</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Tarnwick files (*.twk);;All files (*)</source>
        <translation>Archivos de Tarnwick (*.twk);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Ayuda de Brellow Tarnwick</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>Elegir la altura de las fichas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>                      CONGRATULATIONS!
    You&apos;ve got a high score, so you may figure in
                            HALL OF FAME!</source>
        <translation>                      ¡ENHORABUENA!
    Su puntuación le da un sitio en el
                            ¡SALÓN DE LA FAMA!</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>Escriba su nombre debajo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Entrenamiento</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>_&amp;FAST demo 1/10 s</source>
        <translation>_&amp;RÁPIDA demo 1/10 s</translation>
    </message>
    <message>
        <source>&amp;NORMAL demo 1/2 s</source>
        <translation>&amp;NORMAL demo 1/2 s</translation>
    </message>
    <message>
        <source>SLO&amp;W_ demo 1 s</source>
        <translation>LEN&amp;TA_ demo 1 s</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Reiniciar partida</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>&amp;Nivel de dificultad</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Medio</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Juego de fichas</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>&amp;Sonido sí/no</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>&amp;Altura de las fichas</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>&amp;Color de la sombra</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>&amp;Borrar todas las puntuaciones</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Salón de la fama</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>E&amp;legir disposición...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>&amp;Elegir juego de fichas...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>E&amp;legir fondo...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>Avisar cuando el tablero esté perdido</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>Pistas seguras</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> ¡Todavía no ha empezado una partida!</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            ¡Este es el modo demo!</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     ¡Seleccione las fichas señaladas 
 con un simple clic del botón izquierdo!</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> No ha quitado ninguna ficha,
 ¡así que no hay ningún movimiento que deshacer!</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> Todavía no ha empezado una partida, 
 ¡así que no hay nada que restaurar!</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>¿Quiere terminar el modo demo?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  ¡Seleccione la otra ficha!</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> ¡Enhorabuena! ¡Ha quitado todas las fichas! 
 ¡Ahora inténtelo solo, sin mi ayuda! 
 ¡Puede usar la opción &lt;&lt; Pista &gt;&gt;! </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Enhorabuena</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>Esta partida se cargó de un archivo y no tiene una solución grabada.
La demo y el entrenamiento vuelven a estar disponibles desde la próxima partida nueva.</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>La disposición «%1» no se puede repartir:
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>el juego de fichas no tiene caras.</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>su línea de reparto pide un número negativo de tipos de cara.</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>pide %1 tipos de cara, pero el juego de fichas solo tiene %2 caras.</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>su número de fichas (%1) no es par.</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>tiene %1 fichas pero solo %2 posiciones.</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>sus caras alcanzan para %1 parejas, menos que las %2 parejas del tablero.</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>no se encontró ninguna forma de colocar todas sus fichas en %1 intentos.</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>no se pudo encontrar una cara para cada pareja.</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>El archivo de disposición «%1» no se puede usar:
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>su primera línea tiene más de 998 caracteres.</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>el dato «%1» falta o no es un número.</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>indicador de mitades</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>número de fichas</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>línea de reparto</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>un número de la línea de reparto «%1» falta o no es un número.</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>tiempo concedido</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>el registro de ficha %1 está incompleto.</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>el registro de ficha %1 contiene algo que no es un número.</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>el registro de ficha %1 indica la capa %2, fuera de 0 a 19.</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>la capa %1 tiene más de 200 fichas.</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>el registro de ficha %1 no tiene anchura o altura.</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>declara %1 fichas pero enumera %2.</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>el tiempo concedido «%1» es negativo.</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>la línea de reparto «%1» no es válida.</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>la línea de reparto «%1» tiene sitio para %2 fichas, menos que %3.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>ocupa más de %1 bytes, mucho más de lo que necesita una disposición.</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>¡No se puede abrir el archivo para leer!</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Error de E/S</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               ¡¡¡Enhorabuena!!!        
 ¡Ha quitado todas las fichas!</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               ¡¡¡Enhorabuena!!!        
 ¡Ha terminado la partida antes del límite!</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>¡Obtiene %d puntos de bonificación!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <source>     No matches left! 
     Game Over ! 
 You may restore original configuration 
 using the option &lt;&lt; Restart game&gt;&gt; 
 Also, you may start a new game! 

         We wish you good luck!!!</source>
        <translation>     ¡No quedan parejas! 
     ¡Fin de la partida! 
 Puede restaurar la posición inicial 
 con la opción &lt;&lt; Reiniciar partida &gt;&gt; 
 ¡También puede empezar una partida nueva! 

         ¡¡¡Le deseamos buena suerte!!!</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>archivo de disposición</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>archivo del juego de fichas</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>imagen de las fichas</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>imagen de fondo</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>dificultad</translation>
    </message>
    <message>
        <source>score</source>
        <translation>puntuación</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>fichas restantes</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>tiempo restante</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>termina antes de la línea «%1» (línea %2).</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>la línea %1 («%2») contiene un byte nulo.</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>la línea %1 («%2») tiene más de %3 caracteres.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>la línea %1 contiene «%2», un número demasiado grande.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>la línea %1 contiene «%2», que no es un número.</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>termina antes del dato «%1».</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>La partida guardada «%1» no se puede cargar:
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>es demasiado grande para ser una partida guardada.</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>la línea %1 indica la dificultad %2, no 1, 2 o 3.</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>su archivo de disposición «%1» no se puede abrir.</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>la línea %1 indica %2 milisegundos restantes, fuera de 0 a %3, el tiempo que concede su disposición en esta dificultad.</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>contiene %1 líneas de fichas, pero su archivo de disposición «%2» tiene %3 fichas, que ocupan %4 líneas.</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>su archivo del juego de fichas «%1» no se puede abrir.</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>la línea %1 indica %2 como presencia de una ficha, no 0 o 1.</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>la línea %1 indica la cara %2, pero el archivo del juego de fichas «%3» tiene las caras 0 a %4.</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>la línea %1 indica %2 fichas restantes, pero hay %3 fichas en el tablero.</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>¡No se puede guardar el archivo!</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>¡No se puede cargar el archivo!</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>¡error!</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>¡No hay ningún archivo de juego de fichas ni fondo!</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>¡Error fatal!</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>¡No hay archivos *.til en el directorio actual!
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>¡No hay archivos *.lev en el directorio actual!
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>¡No hay archivos *.b1 en el directorio actual!
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>¡No se puede abrir el archivo del juego de fichas!</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>Debe empezar una partida.</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>¡No se puede abrir el archivo para escribir!</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>¡No se puede cambiar el nombre del archivo!</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>¡No se puede cargar la imagen!</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>¡Error al procesar la imagen!</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>¡No se puede crear la imagen!</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          ¡Tiene %1 puntos! 
 ¡La puntuación no basta para el Salón de la fama!
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>¡No se puede reservar memoria!</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>¡No se puede abrir el archivo de la clasificación!</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>¿Seguro que quiere borrar todas las puntuaciones?
 ¡Se borrarán TODAS las puntuaciones del SALÓN DE LA FAMA!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>Sus récords por disposición en «records.dat» no se pueden leer, así que no se muestran.
El archivo se conserva tal cual hasta que termine su próxima partida.</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>Sus récords por disposición no se pueden guardar en «records.dat».</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>Ninguna pista puede ayudar: este tablero ya no se puede despejar.
Deshaga sus últimas parejas o reinicie la partida.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>facilísimo</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>medio</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTOS</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIEMPO</translation>
    </message>
</context>
<context>
    <name>tarnwick::ChooserDialog</name>
    <message>
        <source>cannot be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>Todos los tamaños</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>Rápido (menos de 80 fichas)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>Grande (más de 200 fichas)</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>Mostrar disposiciones de tamaño</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Elegir</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2, %3 puntos, tiempo %4, %5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Aún no hay resultados.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>Este tablero ya no se puede despejar. Deshaga una pareja para volver a un tablero que sí se pueda.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>Este tablero ya no se puede despejar. Deshaga %1 parejas para volver a un tablero que sí se pueda.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>Este tablero ya no se puede despejar. Reinicie la partida o empiece una nueva.</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>Altura de las fichas</translation>
    </message>
</context>
</TS>
