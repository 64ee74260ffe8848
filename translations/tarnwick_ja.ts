<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Board</name>
    <message>
        <source>Press &quot;PAUSE&quot; again to continue playing !</source>
        <translation>もう一度「PAUSE」を押すとゲームを再開します！</translation>
    </message>
</context>
<context>
    <name>BoardSpeech</name>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>%1 tiles left</source>
        <translation>残り %1 枚</translation>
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
        <translation>取れる</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>覆われている</translation>
    </message>
    <message>
        <source>no open side</source>
        <translation>開いた辺がない</translation>
    </message>
    <message>
        <source>layer %1, row %2, column %3</source>
        <translation>%1 層目、%2 行目、%3 列目</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Refused: %1 is covered</source>
        <translation>不可: %1 は覆われています</translation>
    </message>
    <message>
        <source>Refused: %1 has no open side</source>
        <translation>不可: %1 には開いた辺がありません</translation>
    </message>
    <message>
        <source>Not a pair: %1 and %2 differ</source>
        <translation>ペアではありません: %1 と %2 は異なります</translation>
    </message>
    <message>
        <source>Refused: %1 and %2 have no open side in common</source>
        <translation>不可: %1 と %2 に共通の開いた辺がありません</translation>
    </message>
    <message>
        <source>Pair taken: %1. %2 tiles left</source>
        <translation>ペアを取りました: %1。残り %2 枚</translation>
    </message>
    <message>
        <source>Hint: %1 and %2</source>
        <translation>ヒント: %1 と %2</translation>
    </message>
    <message>
        <source>No matches left</source>
        <translation>ペアが残っていません</translation>
    </message>
    <message>
        <source>Board cleared. You won</source>
        <translation>盤面クリア。あなたの勝ちです</translation>
    </message>
    <message>
        <source>Training: take %1 and %2</source>
        <translation>練習: %1 と %2 を取ってください</translation>
    </message>
    <message>
        <source>Score %1. Time left %2. %3 of %4 tiles left.</source>
        <translation>得点 %1。残り時間 %2。残り %3 / %4 枚。</translation>
    </message>
    <message>
        <source>Selection dropped</source>
        <translation>選択を解除しました</translation>
    </message>
</context>
<context>
    <name>Choosers</name>
    <message>
        <source>quick</source>
        <translation>短い</translation>
    </message>
    <message>
        <source>large</source>
        <translation>大きい</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Not played yet</source>
        <translation>未プレイ</translation>
    </message>
    <message>
        <source>Cleared %1 of %2</source>
        <translation>%2 回中 %1 回クリア</translation>
    </message>
    <message>
        <source>, best %1</source>
        <translation>、最高 %1</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>、残り %1</translation>
    </message>
    <message>
        <source>last played %1</source>
        <translation>最終プレイ %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>%1 tiles, %2 layers, %3</source>
        <translation>%1 枚、%2 層、%3</translation>
    </message>
    <message>
        <source>Choose Layout</source>
        <translation>レイアウトを選ぶ</translation>
    </message>
    <message>
        <source>Choose Tileset</source>
        <translation>牌セットを選ぶ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Choose Background</source>
        <translation>背景を選ぶ</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>&amp;Ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Tarnwick files (*.twk);;All files (*)</source>
        <translation>Tarnwick ファイル (*.twk);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Brellow Tarnwick Help</source>
        <translation>Brellow Tarnwick ヘルプ</translation>
    </message>
    <message>
        <source>Choose Tiles Height</source>
        <translation>牌の高さの選択</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>HallOfFame</name>
    <message>
        <source>                      CONGRATULATIONS!
    You&apos;ve got a high score, so you may figure in
                            HALL OF FAME!</source>
        <translation>                      おめでとうございます！
    ハイスコアを達成しました。
                            殿堂入りできます！</translation>
    </message>
    <message>
        <source>Please type your name below:</source>
        <translation>下にお名前を入力してください:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;ok</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>殿堂</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Game</source>
        <translation>ゲーム(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Training</source>
        <translation>練習(&amp;T)</translation>
    </message>
    <message>
        <source>Demo</source>
        <translation>デモ</translation>
    </message>
    <message>
        <source>_&amp;FAST demo 1/10 s</source>
        <translation>_高速デモ 1/10 秒(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;NORMAL demo 1/2 s</source>
        <translation>標準デモ 1/2 秒(&amp;N)</translation>
    </message>
    <message>
        <source>SLO&amp;W_ demo 1 s</source>
        <translation>低速デモ 1 秒_(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Restart game</source>
        <translation>最初からやり直す(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save game</source>
        <translation>ゲームを保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;LoadGame</source>
        <translation>ゲームを読み込む(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>Get Hin&amp;t</source>
        <translation>ヒント(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Difficulty level</source>
        <translation>難易度(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>やさしい(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>ふつう(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Difficult</source>
        <translation>むずかしい(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>牌セット(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>背景(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>なし(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Sound on/off</source>
        <translation>サウンド オン/オフ(&amp;S)</translation>
    </message>
    <message>
        <source>Tiles &amp;Height</source>
        <translation>牌の高さ(&amp;H)</translation>
    </message>
    <message>
        <source>Shado&amp;w color</source>
        <translation>影の色(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Clear all scores</source>
        <translation>スコアをすべて消去(&amp;C)</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Hall of &amp;Fame</source>
        <translation>殿堂(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>一時停止(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このゲームについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Choose Layout...</source>
        <translation>レイアウトを選ぶ(&amp;C)...</translation>
    </message>
    <message>
        <source>Choose T&amp;ileset...</source>
        <translation>牌セットを選ぶ(&amp;I)...</translation>
    </message>
    <message>
        <source>Choose Bac&amp;kground...</source>
        <translation>背景を選ぶ(&amp;K)...</translation>
    </message>
    <message>
        <source>Warn When the Board Is Lost</source>
        <translation>盤面が詰んだら知らせる</translation>
    </message>
    <message>
        <source>Safe Hints</source>
        <translation>安全なヒント</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source> You haven&apos;t started a game yet!</source>
        <translation> まだゲームを始めていません！</translation>
    </message>
    <message>
        <source>            This is the demo mode !</source>
        <translation>            これはデモモードです！</translation>
    </message>
    <message>
        <source>     Select pointed tiles, 
 with a simple click on the left button!</source>
        <translation>     示された牌を 
 左ボタンのクリックで選んでください！</translation>
    </message>
    <message>
        <source> You didn&apos;t eliminate any tile,
 so there isn&apos;t any move to restore!</source>
        <translation> まだ牌を取っていないので、
 元に戻す手はありません！</translation>
    </message>
    <message>
        <source> You haven&apos;t started a game yet, 
 so there isn&apos;t anything to restore!</source>
        <translation> まだゲームを始めていないので、
 元に戻すものはありません！</translation>
    </message>
    <message>
        <source>Do you want to end the demo mode ?</source>
        <translation>デモモードを終了しますか？</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>  Select the other tile !</source>
        <translation>  もう一方の牌を選んでください！</translation>
    </message>
    <message>
        <source> Congratulations! You managed to eliminate all the tiles! 
 Now please try alone, without my help! 
 You may use &lt;&lt; Get Hint &gt;&gt; option! </source>
        <translation> おめでとうございます！すべての牌を取りました！ 
 今度は私の助けなしで挑戦してください！ 
 《ヒント》を使うこともできます！ </translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>おめでとうございます</translation>
    </message>
    <message>
        <source>This game was loaded from a file and has no recorded solution.
Demo and training are available again from the next new game.</source>
        <translation>このゲームはファイルから読み込まれたため、記録された解き方がありません。
デモと練習は次の新しいゲームから再び使えます。</translation>
    </message>
    <message>
        <source>The layout &quot;%1&quot; cannot be dealt:
%2</source>
        <translation>レイアウト「%1」は配れません:
%2</translation>
    </message>
    <message>
        <source>the tileset has no faces.</source>
        <translation>牌セットに絵柄がありません。</translation>
    </message>
    <message>
        <source>its deal line asks for a negative number of face kinds.</source>
        <translation>配り方の行が負の数の絵柄の種類を求めています。</translation>
    </message>
    <message>
        <source>it asks for %1 face kinds, but the tileset has only %2 faces.</source>
        <translation>%1 種類の絵柄を求めていますが、牌セットには %2 個の絵柄しかありません。</translation>
    </message>
    <message>
        <source>its number of tiles (%1) is not an even number.</source>
        <translation>牌の数 (%1) が偶数ではありません。</translation>
    </message>
    <message>
        <source>it has %1 tiles but only %2 positions.</source>
        <translation>牌が %1 個ありますが、置き場所は %2 か所しかありません。</translation>
    </message>
    <message>
        <source>its faces have room for %1 pairs, fewer than the %2 pairs of the board.</source>
        <translation>絵柄で作れるのは %1 組で、盤の %2 組に足りません。</translation>
    </message>
    <message>
        <source>no way to place all of its tiles was found in %1 attempts.</source>
        <translation>%1 回試しても、すべての牌を置く方法が見つかりませんでした。</translation>
    </message>
    <message>
        <source>no face could be found for every pair.</source>
        <translation>すべての組に絵柄を見つけられませんでした。</translation>
    </message>
    <message>
        <source>The layout file &quot;%1&quot; cannot be used:
%2</source>
        <translation>レイアウト ファイル「%1」は使えません:
%2</translation>
    </message>
    <message>
        <source>its first line is longer than 998 characters.</source>
        <translation>最初の行が 998 文字を超えています。</translation>
    </message>
    <message>
        <source>the %1 is missing or not a number.</source>
        <translation>「%1」がないか、数ではありません。</translation>
    </message>
    <message>
        <source>halves flag</source>
        <translation>半分フラグ</translation>
    </message>
    <message>
        <source>number of tiles</source>
        <translation>牌の数</translation>
    </message>
    <message>
        <source>easy</source>
        <translation>やさしい</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>deal line</source>
        <translation>配り方の行</translation>
    </message>
    <message>
        <source>a number of the %1 deal line is missing or not a number.</source>
        <translation>「%1」の配り方の行の数がないか、数ではありません。</translation>
    </message>
    <message>
        <source>time allowance</source>
        <translation>制限時間</translation>
    </message>
    <message>
        <source>tile record %1 is incomplete.</source>
        <translation>牌の記録 %1 が不完全です。</translation>
    </message>
    <message>
        <source>tile record %1 holds something that is not a number.</source>
        <translation>牌の記録 %1 に数でないものがあります。</translation>
    </message>
    <message>
        <source>tile record %1 names layer %2, outside 0 to 19.</source>
        <translation>牌の記録 %1 が層 %2 を指定しています (0～19 の範囲外)。</translation>
    </message>
    <message>
        <source>layer %1 has more than 200 tiles.</source>
        <translation>層 %1 の牌が 200 個を超えています。</translation>
    </message>
    <message>
        <source>tile record %1 has no width or no height.</source>
        <translation>牌の記録 %1 に幅か高さがありません。</translation>
    </message>
    <message>
        <source>it declares %1 tiles but lists %2.</source>
        <translation>牌は %1 個と宣言されていますが、%2 個が記載されています。</translation>
    </message>
    <message>
        <source>the %1 time allowance is negative.</source>
        <translation>「%1」の制限時間が負です。</translation>
    </message>
    <message>
        <source>the %1 deal line is not valid.</source>
        <translation>「%1」の配り方の行が正しくありません。</translation>
    </message>
    <message>
        <source>the %1 deal line has room for %2 tiles, fewer than %3.</source>
        <translation>「%1」の配り方の行には %2 個分の余地しかなく、%3 個に足りません。</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, far more than any layout needs.</source>
        <translation>%1 バイトを超えています。どのレイアウトにも必要な量をはるかに超えています。</translation>
    </message>
    <message>
        <source>Cannot open file for reading!</source>
        <translation>ファイルを読み込み用に開けません！</translation>
    </message>
    <message>
        <source>I/O Error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to eliminate all the tiles!</source>
        <translation>               おめでとうございます！！！        
 すべての牌を取りました！</translation>
    </message>
    <message>
        <source>               Congratulations !!!        
 You succeded to finish the game before deadline!</source>
        <translation>               おめでとうございます！！！        
 制限時間内にゲームを終えました！</translation>
    </message>
    <message>
        <source>You get %d points bonus !</source>
        <translation>ボーナス %d 点を獲得！</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>おめでとうございます！</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>ボーナス</translation>
    </message>
    <message>
        <source>     No matches left! 
     Game Over ! 
 You may restore original configuration 
 using the option &lt;&lt; Restart game&gt;&gt; 
 Also, you may start a new game! 

         We wish you good luck!!!</source>
        <translation>     もう組がありません！ 
     ゲームオーバー！ 
 《最初からやり直す》で 
 最初の配置に戻せます 
 新しいゲームを始めることもできます！ 

         幸運を祈ります！！！</translation>
    </message>
    <message>
        <source>Awarning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>layout file</source>
        <translation>レイアウト ファイル</translation>
    </message>
    <message>
        <source>tileset file</source>
        <translation>牌セット ファイル</translation>
    </message>
    <message>
        <source>tile picture</source>
        <translation>牌の画像</translation>
    </message>
    <message>
        <source>background picture</source>
        <translation>背景画像</translation>
    </message>
    <message>
        <source>difficulty</source>
        <translation>難易度</translation>
    </message>
    <message>
        <source>score</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>tiles left</source>
        <translation>残りの牌</translation>
    </message>
    <message>
        <source>time left</source>
        <translation>残り時間</translation>
    </message>
    <message>
        <source>it ends before the line of its %1 (line %2).</source>
        <translation>「%1」の行 (%2 行目) の前で終わっています。</translation>
    </message>
    <message>
        <source>line %1 (its %2) holds a zero byte.</source>
        <translation>%1 行目 (「%2」) に NUL バイトがあります。</translation>
    </message>
    <message>
        <source>line %1 (its %2) is longer than %3 characters.</source>
        <translation>%1 行目 (「%2」) が %3 文字を超えています。</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is too large a number.</source>
        <translation>%1 行目の「%2」は大きすぎる数です。</translation>
    </message>
    <message>
        <source>line %1 holds &quot;%2&quot;, which is not a number.</source>
        <translation>%1 行目の「%2」は数ではありません。</translation>
    </message>
    <message>
        <source>it ends before its %1.</source>
        <translation>「%1」の前で終わっています。</translation>
    </message>
    <message>
        <source>The saved game &quot;%1&quot; cannot be loaded:
%2</source>
        <translation>保存したゲーム「%1」は読み込めません:
%2</translation>
    </message>
    <message>
        <source>it is far too large to be a saved game.</source>
        <translation>保存したゲームとしては大きすぎます。</translation>
    </message>
    <message>
        <source>line %1 gives the difficulty %2, not 1, 2 or 3.</source>
        <translation>%1 行目の難易度 %2 は 1、2、3 のいずれでもありません。</translation>
    </message>
    <message>
        <source>its layout file &quot;%1&quot; cannot be opened.</source>
        <translation>レイアウト ファイル「%1」を開けません。</translation>
    </message>
    <message>
        <source>line %1 gives %2 milliseconds left on the clock, outside 0 to %3, the allowance of its layout at this difficulty.</source>
        <translation>%1 行目の残り時間 %2 ミリ秒が 0～%3 (この難易度でのレイアウトの制限時間) の範囲外です。</translation>
    </message>
    <message>
        <source>it holds %1 tile lines, but its layout file &quot;%2&quot; has %3 tiles, which take %4 lines.</source>
        <translation>牌の行が %1 行ありますが、レイアウト ファイル「%2」の牌は %3 個で、%4 行が必要です。</translation>
    </message>
    <message>
        <source>its tileset file &quot;%1&quot; cannot be opened.</source>
        <translation>牌セット ファイル「%1」を開けません。</translation>
    </message>
    <message>
        <source>line %1 gives a tile&apos;s presence as %2, not 0 or 1.</source>
        <translation>%1 行目の牌の有無が %2 で、0 でも 1 でもありません。</translation>
    </message>
    <message>
        <source>line %1 gives the face %2, but the tileset file &quot;%3&quot; has faces 0 to %4.</source>
        <translation>%1 行目の絵柄 %2 に対し、牌セット ファイル「%3」の絵柄は 0～%4 です。</translation>
    </message>
    <message>
        <source>line %1 gives %2 tiles left, but %3 tiles are on the board.</source>
        <translation>%1 行目の残りの牌は %2 個ですが、盤上には %3 個あります。</translation>
    </message>
    <message>
        <source>Cannot save file!</source>
        <translation>ファイルを保存できません！</translation>
    </message>
    <message>
        <source>Cannot load file!</source>
        <translation>ファイルを読み込めません！</translation>
    </message>
    <message>
        <source>error!</source>
        <translation>エラー！</translation>
    </message>
    <message>
        <source>There isn&apos;t any tileset file or background!</source>
        <translation>牌セット ファイルも背景もありません！</translation>
    </message>
    <message>
        <source>Fatal error!</source>
        <translation>致命的なエラー！</translation>
    </message>
    <message>
        <source>No *.til files in current directory!
</source>
        <translation>現在のフォルダーに *.til ファイルがありません！
</translation>
    </message>
    <message>
        <source>No *.lev files in current directory!
</source>
        <translation>現在のフォルダーに *.lev ファイルがありません！
</translation>
    </message>
    <message>
        <source>No *.b1 files in current directory!
</source>
        <translation>現在のフォルダーに *.b1 ファイルがありません！
</translation>
    </message>
    <message>
        <source>Cannot open the tileset file!</source>
        <translation>牌セット ファイルを開けません！</translation>
    </message>
    <message>
        <source>Trebuie sa incepeti un joc.</source>
        <translation>ゲームを始めてください。</translation>
    </message>
    <message>
        <source>Cannot open file for writing!</source>
        <translation>ファイルを書き込み用に開けません！</translation>
    </message>
    <message>
        <source>Cannot rename file!</source>
        <translation>ファイルの名前を変更できません！</translation>
    </message>
    <message>
        <source>Cannotload image!</source>
        <translation>画像を読み込めません！</translation>
    </message>
    <message>
        <source>Error processing image!</source>
        <translation>画像の処理中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Cannot create image!</source>
        <translation>画像を作成できません！</translation>
    </message>
    <message>
        <source>          You&apos;ve got %1 points ! 
 The score is not enough to be in Hall Of Fame!
</source>
        <translation>          得点は %1 点です！ 
 殿堂入りには足りません！
</translation>
    </message>
    <message>
        <source>Nu pot aloca memorie!</source>
        <translation>メモリを確保できません！</translation>
    </message>
    <message>
        <source>Nu pot deschide fisierul ce contine clasamentul!</source>
        <translation>順位表のファイルを開けません！</translation>
    </message>
    <message>
        <source>Eroare</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Are you absolutely sure that you want to clear all scores?
 ALL scores in HALL OF FAME will be deleted!</source>
        <translation>本当にすべてのスコアを消去しますか？
 殿堂のスコアはすべて削除されます！</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Your layout records in &quot;records.dat&quot; cannot be read, so they are not shown.
The file is kept as it is until your next game ends.</source>
        <translation>「records.dat」のレイアウト記録を読み込めないため、表示しません。
ファイルは次のゲームが終わるまでそのまま残します。</translation>
    </message>
    <message>
        <source>Your layout records cannot be saved in &quot;records.dat&quot;.</source>
        <translation>レイアウト記録を「records.dat」に保存できません。</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>No hint can help: this board can no longer be cleared.
Undo your last pairs or restart the game.</source>
        <translation>ヒントでは助けられません: この盤面はもう全部は取れません。
最後のペアを元に戻すか、最初からやり直してください。</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>easyest</source>
        <translation>いちばんやさしい</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>ふつう</translation>
    </message>
    <message>
        <source>difficult</source>
        <translation>むずかしい</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>時間</translation>
    </message>
</context>
<context>
    <name>tarnwick::ChooserDialog</name>
    <message>
        <source>cannot be read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>表示(&amp;S):</translation>
    </message>
    <message>
        <source>All sizes</source>
        <translation>すべての大きさ</translation>
    </message>
    <message>
        <source>Quick (under 80 tiles)</source>
        <translation>短い (80 枚未満)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Large (over 200 tiles)</source>
        <translation>大きい (200 枚超)</translation>
    </message>
    <message>
        <source>Show layouts of size</source>
        <translation>表示するレイアウトの大きさ</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>選ぶ(&amp;C)</translation>
    </message>
</context>
<context>
    <name>tarnwick::HallOfFameDialog</name>
    <message>
        <source>Hall of Fame</source>
        <translation>殿堂</translation>
    </message>
    <message>
        <source>%1. %2, %3 points, time %4, %5</source>
        <translation>%1. %2、%3 点、時間 %4、%5</translation>
    </message>
    <message>
        <source>No results yet.</source>
        <translation>まだ記録がありません。</translation>
    </message>
</context>
<context>
    <name>tarnwick::LostBoardWatch</name>
    <message>
        <source>This board can no longer be cleared. Undo one pair to get back to a board that can.</source>
        <translation>この盤面はもう全部は取れません。ペアを1組元に戻すと、まだ全部取れる盤面に戻れます。</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Undo %1 pairs to get back to a board that can.</source>
        <translation>この盤面はもう全部は取れません。ペアを%1組元に戻すと、まだ全部取れる盤面に戻れます。</translation>
    </message>
    <message>
        <source>This board can no longer be cleared. Restart the game or start a new one.</source>
        <translation>この盤面はもう全部は取れません。最初からやり直すか、新しいゲームを始めてください。</translation>
    </message>
</context>
<context>
    <name>tarnwick::TileHeightDialog</name>
    <message>
        <source>Tiles height</source>
        <translation>牌の高さ</translation>
    </message>
</context>
</TS>
