-- The vocabulary stages' mastery without reading every word of the stage.
--
-- A guided session reads its stage's mastery when it starts and after every tenth answer,
-- and a pass is recorded only when the mastery shows it: each counted the stage's words
-- (all the words of its level of its types) and joined the learner's rows with them, a
-- read that grows with the content (12 ms at 50,000 words).
--
-- Both numbers are kept already: the words of every cell (type, level, Goethe-B1 mark) in
-- ic.kelime_sayilari, and in the learner's totals per cell (user_stat_kelime_ozet, 0010)
-- how the answered words spread over mean scores and numbers of answers: dagilim[p][a]
-- counts those whose mean score is below p/2 and that were answered at most a times
-- (p = 21, a = 16: any). The mastered words (answered at least twice, a mean of 8 or more)
-- are all of them less those below 8 less those answered once, plus those that are both:
-- dagilim[21][16] - dagilim[16][16] - dagilim[21][1] + dagilim[16][1]. Same figures, a
-- read of the stage's few cells.

create or replace function ic.kelimeogrenme_asama_mastery(p_uid uuid, p_asama_id integer)
returns table (havuz_toplam integer, ustalasildi integer, ustalasildi_yuzde double precision,
               gecis_yuzdesi integer, gecis_basari boolean)
language sql stable set search_path = pg_catalog, public as $$
  with a as (
    select * from kelimeogrenme_asamalari where asama_id = p_asama_id),
  n as (
    select (select coalesce(sum(k.kelime_sayisi), 0) from ic.kelime_sayilari k
            where (cardinality(a.kelime_turleri) = 0 or k."KelimeTuru" = any(a.kelime_turleri))
              and k."Duzey" = a.seviye
              and (cardinality(a.goethe_b1_list) = 0 or k."GoetheB1" = any(a.goethe_b1_list)))::integer as havuz,
           (select coalesce(sum(o.dagilim[21][16] - o.dagilim[16][16] - o.dagilim[21][1] + o.dagilim[16][1]), 0)
            from user_stat_kelime_ozet o
            where o.user_id = p_uid
              and (cardinality(a.kelime_turleri) = 0 or o.kelime_turu = any(a.kelime_turleri))
              and o.duzey = a.seviye
              and (cardinality(a.goethe_b1_list) = 0 or o.goethe_b1 = any(a.goethe_b1_list)))::integer as usta
    from a)
  select n.havuz, n.usta,
         case when n.havuz > 0 then round(100.0 * n.usta / n.havuz, 1)::double precision else 0 end,
         coalesce(a.gecis_yuzdesi, 80),
         n.havuz > 0 and 100.0 * n.usta / n.havuz >= coalesce(a.gecis_yuzdesi, 80)
  from a, n
$$;
