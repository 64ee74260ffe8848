<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>Pressione &quot;PAUSA&quot; de novo para continuar jogando!</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>%1 peças restantes</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>peça</translation>
    </message>
    <message>
        <source>free</source>
        <translation>livre</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coberta</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>nenhum lado aberto</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>camada %1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 selecionada</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>Recusada: %1 está coberta</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>Recusada: %1 não tem lado aberto</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>Não é um par: %1 e %2 são diferentes</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>Recusado: %1 e %2 não têm lado aberto em comum</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>Par retirado: %1. %2 peças restantes</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>Dica: %1 e %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>Não restam pares</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>Tabuleiro limpo. Você venceu</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>Treino: pegue %1 e %2</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>Pontuação %1. Tempo restante %2. Restam %3 de %4 peças.</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>Seleção desfeita</translation>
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
        <translation>padrão</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>Ainda não jogado</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>%1 de %2 concluídas</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>, melhor %1</translation>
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
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 peças, %2 camadas, %3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>Escolher disposição</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>Escolher conjunto de peças</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>Escolher fundo</translation>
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
        <translation>Arquivos do Tarnwick (*.twk);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Ajuda do Brellow Tarnwick</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>Escolher a altura das peças</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>                      PARABÉNS!
    Você fez uma pontuação alta e entra na
                            GALERIA DA FAMA!</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>Digite seu nome abaixo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Galeria da fama</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jogo</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Treino</translation>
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
        <translation>&amp;Reiniciar jogo</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Salvar jogo</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>&amp;Carregar jogo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>&amp;Dica</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>&amp;Nível de dificuldade</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Fácil</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Médio</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Difícil</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Conjunto de peças</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fundo</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Nenhum</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>&amp;Som ligado/desligado</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>&amp;Altura das peças</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>C&amp;or da sombra</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>&amp;Limpar todas as pontuações</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Des&amp;fazer</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Galeria da fama</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>Escol&amp;her disposição...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>&amp;Escolher conjunto de peças...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>Escolher f&amp;undo...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>Avisar quando o tabuleiro estiver perdido</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>Dicas seguras</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> Você ainda não começou um jogo!</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            Este é o modo de demonstração!</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     Selecione as peças indicadas 
 com um simples clique no botão esquerdo!</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> Você não removeu nenhuma peça,
 então não há nenhuma jogada para desfazer!</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> Você ainda não começou um jogo, 
 então não há nada para restaurar!</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>Deseja encerrar o modo de demonstração?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  Selecione a outra peça!</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> Parabéns! Você removeu todas as peças! 
 Agora tente sozinho, sem a minha ajuda! 
 Você pode usar a opção &lt;&lt; Dica &gt;&gt;! </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>Este jogo foi carregado de um arquivo e não tem uma solução gravada.
A demonstração e o treino voltam a partir do próximo jogo novo.</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>O layout &quot;%1&quot; não pode ser distribuído:
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>o conjunto de peças não tem faces.</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>sua linha de distribuição pede um número negativo de tipos de face.</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>ele pede %1 tipos de face, mas o conjunto de peças tem só %2 faces.</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>seu número de peças (%1) não é par.</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>ele tem %1 peças, mas só %2 posições.</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>suas faces dão para %1 pares, menos que os %2 pares do tabuleiro.</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>nenhuma forma de colocar todas as suas peças foi encontrada em %1 tentativas.</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>não foi possível encontrar uma face para cada par.</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>O arquivo de layout &quot;%1&quot; não pode ser usado:
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>sua primeira linha tem mais de 998 caracteres.</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>o dado &quot;%1&quot; está faltando ou não é um número.</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>indicador de metades</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>número de peças</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>fácil</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>médio</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>linha de distribuição</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>um número da linha de distribuição &quot;%1&quot; está faltando ou não é um número.</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>tempo concedido</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>o registro de peça %1 está incompleto.</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>o registro de peça %1 contém algo que não é um número.</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>o registro de peça %1 indica a camada %2, fora de 0 a 19.</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>a camada %1 tem mais de 200 peças.</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>o registro de peça %1 não tem largura ou altura.</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>ele declara %1 peças, mas lista %2.</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>o tempo concedido &quot;%1&quot; é negativo.</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>a linha de distribuição &quot;%1&quot; não é válida.</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>a linha de distribuição &quot;%1&quot; tem espaço para %2 peças, menos que %3.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>ele tem mais de %1 bytes, muito mais do que um layout precisa.</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>Não é possível abrir o arquivo para leitura!</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Erro de E/S</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               Parabéns !!!        
 Você conseguiu remover todas as peças!</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               Parabéns !!!        
 Você conseguiu terminar o jogo antes do prazo!</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>Você ganha %d pontos de bônus!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>     No matches left! 
     Game Over ! 
 You may restore original configuration 
 using the option &lt;&lt; Restart game&gt;&gt; 
 Also, you may start a new game! 

         We wish you good luck!!!</source>
        <translation>     Não há mais pares! 
     Fim de jogo! 
 Você pode restaurar a posição inicial 
 com a opção &lt;&lt; Reiniciar jogo &gt;&gt; 
 Você também pode começar um jogo novo! 

         Desejamos boa sorte!!!</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>arquivo de layout</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>arquivo do conjunto de peças</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>imagem das peças</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>imagem de fundo</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>dificuldade</translation>
    </message>
    <message>
        <source>score</source>
        <translation>pontuação</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>peças restantes</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>tempo restante</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>ele termina antes da linha &quot;%1&quot; (linha %2).</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>a linha %1 (&quot;%2&quot;) contém um byte nulo.</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>a linha %1 (&quot;%2&quot;) tem mais de %3 caracteres.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>a linha %1 contém &quot;%2&quot;, um número grande demais.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>a linha %1 contém &quot;%2&quot;, que não é um número.</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>ele termina antes do dado &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>O jogo salvo &quot;%1&quot; não pode ser carregado:
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>ele é grande demais para ser um jogo salvo.</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>a linha %1 indica a dificuldade %2, e não 1, 2 ou 3.</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>seu arquivo de layout &quot;%1&quot; não pode ser aberto.</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>a linha %1 indica %2 milissegundos restantes, fora de 0 a %3, o tempo concedido pelo seu layout nesta dificuldade.</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>ele contém %1 linhas de peças, mas seu arquivo de layout &quot;%2&quot; tem %3 peças, que ocupam %4 linhas.</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>seu arquivo do conjunto de peças &quot;%1&quot; não pode ser aberto.</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>a linha %1 indica %2 como presença de uma peça, e não 0 ou 1.</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>a linha %1 indica a face %2, mas o arquivo do conjunto de peças &quot;%3&quot; tem as faces 0 a %4.</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>a linha %1 indica %2 peças restantes, mas há %3 peças no tabuleiro.</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Não é possível salvar o arquivo!</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>Não é possível carregar o arquivo!</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>erro!</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>Não há nenhum arquivo de conjunto de peças nem fundo!</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>Erro fatal!</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>Nenhum arquivo *.til na pasta atual!
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>Nenhum arquivo *.lev na pasta atual!
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>Nenhum arquivo *.b1 na pasta atual!
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>Não é possível abrir o arquivo do conjunto de peças!</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>Você precisa começar um jogo.</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>Não é possível abrir o arquivo para gravação!</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>Não é possível renomear o arquivo!</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>Não é possível carregar a imagem!</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>Erro ao processar a imagem!</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>Não é possível criar a imagem!</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          Você fez %1 pontos! 
 A pontuação não basta para a Galeria da fama!
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>Não é possível alocar memória!</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>Não é possível abrir o arquivo da classificação!</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>Tem certeza absoluta de que deseja limpar todas as pontuações?
 TODAS as pontuações da GALERIA DA FAMA serão apagadas!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>Seus recordes por disposição em “records.dat” não podem ser lidos e não são mostrados.
O arquivo fica como está até o fim da sua próxima partida.</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>Seus recordes por disposição não podem ser salvos em “records.dat”.</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>Nenhuma dica pode ajudar: este tabuleiro não pode mais ser esvaziado.
Desfaça seus últimos pares ou reinicie o jogo.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>facílimo</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>médio</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>difícil</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PONTOS</translation>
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
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Mostrar:</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>Todos os tamanhos</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>Rápido (menos de 80 peças)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>Grande (mais de 200 peças)</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>Mostrar disposições do tamanho</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Escolher</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Galeria da fama</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2, %3 pontos, tempo %4, %5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Ainda não há resultados.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>Este tabuleiro não pode mais ser esvaziado. Desfaça um par para voltar a um tabuleiro que ainda pode ser.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>Este tabuleiro não pode mais ser esvaziado. Desfaça %1 pares para voltar a um tabuleiro que ainda pode ser.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>Este tabuleiro não pode mais ser esvaziado. Reinicie o jogo ou comece um novo.</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>Altura das peças</translation>
    </message>
</context>
</TS>
