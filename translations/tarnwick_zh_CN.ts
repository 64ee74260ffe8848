<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>再按一次“PAUSE”继续游戏！</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>牌面</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>剩余 %1 张牌</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>牌</translation>
    </message>
    <message>
        <source>free</source>
        <translation>可取</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>被覆盖</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>没有开放的边</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>第 %1 层，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>已选中 %1</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>拒绝：%1 被覆盖</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>拒绝：%1 没有开放的边</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>不是一对：%1 和 %2 不同</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>拒绝：%1 和 %2 没有共同的开放边</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>已取走一对：%1。剩余 %2 张牌</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>提示：%1 和 %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>没有可配对的牌了</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>牌面已清空。你赢了</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>练习：取 %1 和 %2</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>得分 %1。剩余时间 %2。剩余 %3/%4 张牌。</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>已取消选择</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>quick</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>large</source>
        <translation>大型</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>尚未玩过</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>完成 %1 / %2</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>，最佳 %1</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>，剩余 %1</translation>
    </message>
    <message>
        <source>last played %1</source>
        <translation>上次游戏 %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 张牌，%2 层，%3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>选择布局</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>选择牌组</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>选择背景</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Tarnwick files (*.twk);;All files (*)</source>
        <translation>Tarnwick 文件 (*.twk);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Brellow Tarnwick 帮助</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>选择牌的高度</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>                      CONGRATULATIONS!
    You&apos;ve got a high score, so you may figure in
                            HALL OF FAME!</source>
        <translation>                      恭喜！
    您的得分很高，可以进入
                            名人堂！</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>请在下面输入您的名字：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>名人堂</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>名次</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>练习(&amp;T)</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>演示</translation>
    </message>
    <message>
        <source>_&amp;FAST demo 1/10 s</source>
        <translation>_快速演示 1/10 秒(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;NORMAL demo 1/2 s</source>
        <translation>正常演示 1/2 秒(&amp;N)</translation>
    </message>
    <message>
        <source>SLO&amp;W_ demo 1 s</source>
        <translation>慢速演示 1 秒_(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>重新开始(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>保存游戏(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>载入游戏(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>提示(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>难度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>简单(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>中等(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>困难(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>牌组(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>无(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>声音 开/关(&amp;S)</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>牌的高度(&amp;H)</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>阴影颜色(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>清除所有分数(&amp;C)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>名人堂(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>选择布局(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>选择牌组(&amp;I)...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>选择背景(&amp;K)...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>棋局无解时提醒</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>安全提示</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> 您还没有开始游戏！</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            这是演示模式！</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     请用鼠标左键单击 
 选择所指的牌！</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> 您还没有消除任何牌，
 所以没有可以撤销的步骤！</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> 您还没有开始游戏，
 所以没有可以恢复的内容！</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>要结束演示模式吗？</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  请选择另一张牌！</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> 恭喜！您消除了所有的牌！ 
 现在请不靠我的帮助自己试一试！ 
 您可以使用《提示》选项！ </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>恭喜</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>这局游戏是从文件载入的，没有记录的解法。
从下一局新游戏起可以再次使用演示和练习。</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>布局“%1”无法发牌：
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>牌组没有任何牌面。</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>它的发牌行要求负数种牌面。</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>它要求 %1 种牌面，但牌组只有 %2 种牌面。</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>它的牌数 (%1) 不是偶数。</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>它有 %1 张牌，但只有 %2 个位置。</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>它的牌面只够 %1 对，少于棋盘的 %2 对。</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>尝试 %1 次后仍未找到放置所有牌的方法。</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>无法为每一对找到牌面。</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>布局文件“%1”无法使用：
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>它的第一行超过 998 个字符。</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>“%1”缺失或不是数字。</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>对半标志</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>牌数</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>简单</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>发牌行</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>“%1”发牌行中的一个数缺失或不是数字。</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>时间限额</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>第 %1 条牌记录不完整。</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>第 %1 条牌记录包含非数字的内容。</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>第 %1 条牌记录指定了第 %2 层，超出 0 到 19 的范围。</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>第 %1 层的牌超过 200 张。</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>第 %1 条牌记录没有宽度或高度。</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>它声明了 %1 张牌，却列出了 %2 张。</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>“%1”的时间限额是负数。</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>“%1”的发牌行无效。</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>“%1”的发牌行只能容纳 %2 张牌，少于 %3 张。</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>它超过 %1 字节，远多于任何布局所需。</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>无法打开文件进行读取！</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               恭喜！！！        
 您成功消除了所有的牌！</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               恭喜！！！        
 您在期限之前完成了游戏！</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>您获得 %d 分奖励！</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>奖励</translation>
    </message>
    <message>
        <source>     No matches left! 
     Game Over ! 
 You may restore original configuration 
 using the option &lt;&lt; Restart game&gt;&gt; 
 Also, you may start a new game! 

         We wish you good luck!!!</source>
        <translation>     没有可配对的牌了！ 
     游戏结束！ 
 您可以用《重新开始》选项 
 恢复最初的布局 
 也可以开始一局新游戏！ 

         祝您好运！！！</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>布局文件</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>牌组文件</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>牌面图片</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>背景图片</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>剩余牌数</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>剩余时间</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>它在“%1”那一行（第 %2 行）之前就结束了。</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>第 %1 行（“%2”）包含零字节。</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>第 %1 行（“%2”）超过 %3 个字符。</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>第 %1 行是“%2”，这个数太大。</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>第 %1 行是“%2”，不是数字。</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>它在“%1”之前就结束了。</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>无法载入保存的游戏“%1”：
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>它太大了，不可能是保存的游戏。</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>第 %1 行给出的难度是 %2，而不是 1、2 或 3。</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>无法打开它的布局文件“%1”。</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>第 %1 行给出剩余 %2 毫秒，超出 0 到 %3 的范围（该布局在此难度下的时间限额）。</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>它有 %1 行牌数据，但它的布局文件“%2”有 %3 张牌，需要 %4 行。</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>无法打开它的牌组文件“%1”。</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>第 %1 行给出的牌是否存在为 %2，而不是 0 或 1。</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>第 %1 行给出牌面 %2，但牌组文件“%3”的牌面为 0 到 %4。</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>第 %1 行给出剩余 %2 张牌，但棋盘上有 %3 张牌。</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>无法保存文件！</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>无法载入文件！</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>错误！</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>没有任何牌组文件或背景！</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>严重错误！</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>当前目录中没有 *.til 文件！
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>当前目录中没有 *.lev 文件！
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>当前目录中没有 *.b1 文件！
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>无法打开牌组文件！</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>您必须开始一局游戏。</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>无法打开文件进行写入！</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>无法重命名文件！</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>无法载入图片！</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>处理图片时出错！</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>无法创建图片！</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          您得了 %1 分！ 
 这个分数不够进入名人堂！
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>无法分配内存！</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>无法打开排名文件！</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>您确定要清除所有分数吗？
 名人堂中的所有分数都将被删除！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>无法读取“records.dat”中的布局记录，因此不显示。
在下一局游戏结束前，该文件保持原样。</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>无法将布局记录保存到“records.dat”。</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>提示已无济于事：这个棋局已无法清空。
请撤销最近的几对，或重新开始本局。</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>最简单</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>困难</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
    </message>
</context>
<context>
    <name>tarnwick::ChooserDialog</name>
    <message>
        <source>cannot be read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>显示(&amp;S)：</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>所有大小</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>快速（少于 80 张）</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>大型（多于 200 张）</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>显示此大小的布局</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>选择(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>名人堂</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2，%3 分，用时 %4，%5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>还没有成绩。</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>这个棋局已无法清空。撤销一对即可回到仍能清空的棋局。</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>这个棋局已无法清空。撤销 %1 对即可回到仍能清空的棋局。</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>这个棋局已无法清空。请重新开始本局或开始新游戏。</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>牌的高度</translation>
    </message>
</context>
</TS>
