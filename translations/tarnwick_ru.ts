<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>Нажмите «ПАУЗА» ещё раз, чтобы продолжить игру!</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>осталось костей: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>кость</translation>
    </message>
    <message>
        <source>free</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрыта</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>нет открытой стороны</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>слой %1, ряд %2, столбец %3</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Выбрана %1</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>Отказ: %1 закрыта</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>Отказ: у %1 нет открытой стороны</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>Не пара: %1 и %2 различаются</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>Отказ: у %1 и %2 нет общей открытой стороны</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>Пара снята: %1. Осталось костей: %2</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>Подсказка: %1 и %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>Пар больше нет</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>Поле очищено. Вы победили</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>Обучение: возьмите %1 и %2</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>Очки %1. Осталось времени %2. Осталось костей: %3 из %4.</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>Выбор снят</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>quick</source>
        <translation>быстрый</translation>
    </message>
    <message>
        <source>large</source>
        <translation>большой</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>стандартный</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>Ещё не сыграно</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>Пройдено %1 из %2</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>, лучший %1</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, осталось %1</translation>
    </message>
    <message>
        <source>last played %1</source>
        <translation>последняя игра %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 фишек, %2 слоёв, %3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>Выбор раскладки</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>Выбор набора фишек</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>Выбор фона</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Tarnwick files (*.twk);;All files (*)</source>
        <translation>Файлы Tarnwick (*.twk);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Справка Brellow Tarnwick</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>Выбор высоты костей</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>                      CONGRATULATIONS!
    You&apos;ve got a high score, so you may figure in
                            HALL OF FAME!</source>
        <translation>                      ПОЗДРАВЛЯЕМ!
    С таким результатом вы попадёте в
                            ЗАЛ СЛАВЫ!</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>Введите ниже своё имя:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Зал славы</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Игра</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>&amp;Тренировка</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>Демо</translation>
    </message>
    <message>
        <source>_&amp;FAST demo 1/10 s</source>
        <translation>_&amp;БЫСТРОЕ демо 1/10 с</translation>
    </message>
    <message>
        <source>&amp;NORMAL demo 1/2 s</source>
        <translation>&amp;ОБЫЧНОЕ демо 1/2 с</translation>
    </message>
    <message>
        <source>SLO&amp;W_ demo 1 s</source>
        <translation>&amp;МЕДЛЕННОЕ_ демо 1 с</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>&amp;Начать заново</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>&amp;Сохранить игру</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>&amp;Загрузить игру</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>&amp;Подсказка</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>&amp;Уровень сложности</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Лёгкий</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Средний</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>&amp;Трудный</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Набор костей</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Фон</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>&amp;Звук вкл./выкл.</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>&amp;Высота костей</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>&amp;Цвет тени</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>&amp;Очистить все результаты</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить ход</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>&amp;Зал славы</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>П&amp;ауза</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>О п&amp;рограмме</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>В&amp;ыбрать раскладку...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>В&amp;ыбрать набор фишек...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>Вы&amp;брать фон...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>Предупреждать о проигранной раскладке</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>Безопасные подсказки</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> Вы ещё не начали игру!</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            Это демонстрационный режим!</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     Выбирайте указанные кости 
 простым щелчком левой кнопки!</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> Вы не убрали ни одной кости,
 поэтому отменять нечего!</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> Вы ещё не начали игру, 
 поэтому восстанавливать нечего!</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>Завершить демонстрационный режим?</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Вопрос</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  Выберите другую кость!</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> Поздравляем! Вам удалось убрать все кости! 
 Теперь попробуйте сами, без моей помощи! 
 Можно пользоваться пунктом &lt;&lt; Подсказка &gt;&gt;! </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Поздравляем</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>Эта игра загружена из файла, и у неё нет записанного решения.
Демонстрация и тренировка снова доступны со следующей новой игры.</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>Раскладку «%1» невозможно раздать:
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>в наборе костей нет рисунков.</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>её строка раздачи требует отрицательного числа видов рисунков.</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>она требует %1 видов рисунков, а в наборе костей только %2 рисунков.</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>число её костей (%1) нечётное.</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>в ней %1 костей, но только %2 мест.</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>её рисунков хватает на %1 пар, меньше чем %2 пар поля.</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>за %1 попыток не найдено способа разместить все её кости.</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>не удалось найти рисунок для каждой пары.</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>Файл раскладки «%1» нельзя использовать:
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>его первая строка длиннее 998 символов.</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>значение «%1» отсутствует или не является числом.</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>признак половин</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>число костей</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>лёгкий</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>трудный</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>строка раздачи</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>число в строке раздачи «%1» отсутствует или не является числом.</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>отведённое время</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>запись кости %1 неполна.</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>запись кости %1 содержит что-то, что не является числом.</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>запись кости %1 указывает слой %2, вне диапазона 0–19.</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>в слое %1 больше 200 костей.</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>у записи кости %1 нет ширины или высоты.</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>в нём объявлено %1 костей, а перечислено %2.</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>отведённое время «%1» отрицательно.</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>строка раздачи «%1» недопустима.</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>строка раздачи «%1» вмещает %2 костей, меньше чем %3.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>он больше %1 байт, намного больше, чем нужно любой раскладке.</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>Невозможно открыть файл для чтения!</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>Ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               Поздравляем !!!        
 Вам удалось убрать все кости!</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               Поздравляем !!!        
 Вам удалось закончить игру до срока!</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>Вы получаете %d бонусных очков!</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Поздравляем!</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>     No matches left! 
     Game Over ! 
 You may restore original configuration 
 using the option &lt;&lt; Restart game&gt;&gt; 
 Also, you may start a new game! 

         We wish you good luck!!!</source>
        <translation>     Пар больше нет! 
     Игра окончена! 
 Можно восстановить начальную раскладку 
 пунктом &lt;&lt; Начать заново &gt;&gt; 
 Можно также начать новую игру! 

         Желаем удачи!!!</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>файл раскладки</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>файл набора костей</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>рисунок костей</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>рисунок фона</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>сложность</translation>
    </message>
    <message>
        <source>score</source>
        <translation>очки</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>осталось костей</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>осталось времени</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>он заканчивается раньше строки «%1» (строка %2).</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>строка %1 («%2») содержит нулевой байт.</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>строка %1 («%2») длиннее %3 символов.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>строка %1 содержит «%2» — слишком большое число.</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>строка %1 содержит «%2» — это не число.</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>он заканчивается раньше значения «%1».</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>Сохранённую игру «%1» невозможно загрузить:
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>он слишком велик для сохранённой игры.</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>строка %1 указывает сложность %2, а не 1, 2 или 3.</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>её файл раскладки «%1» невозможно открыть.</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>строка %1 указывает %2 мс оставшегося времени, вне диапазона от 0 до %3 — времени, отведённого её раскладкой на этой сложности.</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>в ней %1 строк костей, но в её файле раскладки «%2» %3 костей, которым нужно %4 строк.</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>её файл набора костей «%1» невозможно открыть.</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>строка %1 указывает наличие кости как %2, а не 0 или 1.</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>строка %1 указывает рисунок %2, но в файле набора костей «%3» есть рисунки от 0 до %4.</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>строка %1 указывает, что осталось %2 костей, но на поле %3 костей.</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>Невозможно сохранить файл!</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>Невозможно загрузить файл!</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>ошибка!</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>Нет ни одного файла набора костей или фона!</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>Неустранимая ошибка!</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>В текущем каталоге нет файлов *.til!
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>В текущем каталоге нет файлов *.lev!
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>В текущем каталоге нет файлов *.b1!
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>Невозможно открыть файл набора костей!</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>Нужно начать игру.</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>Невозможно открыть файл для записи!</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>Невозможно переименовать файл!</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>Невозможно загрузить изображение!</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>Ошибка при обработке изображения!</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>Невозможно создать изображение!</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          У вас %1 очков! 
 Этого недостаточно для Зала славы!
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>Невозможно выделить память!</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>Невозможно открыть файл с таблицей результатов!</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>Вы действительно хотите удалить все результаты?
 ВСЕ результаты в ЗАЛЕ СЛАВЫ будут удалены!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>Ваши рекорды раскладок в «records.dat» не читаются и не показываются.
Файл останется как есть до конца вашей следующей игры.</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>Ваши рекорды раскладок не удаётся сохранить в «records.dat».</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>Подсказка не поможет: эту раскладку уже нельзя разобрать.
Отмените последние пары или начните игру заново.</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>самый лёгкий</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средний</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>трудный</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>ОЧКИ</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ВРЕМЯ</translation>
    </message>
</context>
<context>
    <name>tarnwick::ChooserDialog</name>
    <message>
        <source>cannot be read</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Показать:</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>Все размеры</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>Быстрый (меньше 80 фишек)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>Большой (больше 200 фишек)</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>Показать раскладки размера</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Выбрать</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>Зал славы</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2, очков: %3, время %4, %5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>Результатов пока нет.</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>Эту раскладку уже нельзя разобрать. Отмените одну пару, чтобы вернуться к раскладке, которую можно разобрать.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>Эту раскладку уже нельзя разобрать. Сколько пар отменить, чтобы вернуться к раскладке, которую можно разобрать: %1.</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>Эту раскладку уже нельзя разобрать. Начните игру заново или начните новую.</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>Высота костей</translation>
    </message>
</context>
</TS>
