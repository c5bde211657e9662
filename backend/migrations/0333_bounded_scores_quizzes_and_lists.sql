-- What a learner records stays bounded in the newer tables too:
--
--   1. the games' scores (user_score_yazma, user_score_eslestirme) and the listening and
--      reading quizzes' results (user_hoeren_quiz, user_lesen_quiz) take at most 200 rows a
--      day per learner, as the daily activity takes at most 64 keys: more is refused with
--      22023 (no game or quiz is finished that often; a client that writes in a loop is);
--   2. every public procedure with a list argument checks its lists (at most 10,000 elements,
--      ic.liste_siniri) before anything else, as 0232 made the ones of its day do;
--      kelimebulma_yanitici_getir (0262) came later and did not.

-- 1. Results a day -------------------------------------------------------------------------------

-- Refuses a result of p_uid beyond the day's limit in p_tablo (one of the four tables above).
-- Results of one learner are written one at a time, so that two at once cannot both pass.
create or replace function ic.gunluk_sonuc_siniri(p_tablo regclass, p_uid uuid) returns void
language plpgsql volatile set search_path = pg_catalog, public as $$
declare
  v_zaman text := case p_tablo
                    when 'public.user_score_yazma'::regclass then 'olusturma_zamani'
                    when 'public.user_score_eslestirme'::regclass then 'olusturma_zamani'
                    when 'public.user_hoeren_quiz'::regclass then 'zaman'
                    when 'public.user_lesen_quiz'::regclass then 'zaman'
                  end;
  v_sayi integer;
begin
  if v_zaman is null then
    raise exception 'p_tablo: % keeps no daily results', p_tablo using errcode = '22023';
  end if;
  perform pg_advisory_xact_lock(hashtextextended('quillavar:gunluk_sonuc:' || p_tablo::text || ':' || p_uid::text, 0));
  execute format('select count(*) from %s where user_id = $1 and %I >= $2', p_tablo, v_zaman)
    into v_sayi using p_uid, now() - interval '1 day';
  if v_sayi >= 200 then
    raise exception 'results: at most 200 a day are kept' using errcode = '22023';
  end if;
end
$$;
revoke all on function ic.gunluk_sonuc_siniri(regclass, uuid) from public, anon, authenticated;

-- The limit is checked by a trigger, whichever procedure writes the row; the owner's own
-- writes (the seed, the operator) are not limited.
create or replace function ic.gunluk_sonuc_siniri_yaz() returns trigger
language plpgsql set search_path = pg_catalog, public as $$
begin
  if current_setting('role') in ('anon', 'authenticated') then
    perform ic.gunluk_sonuc_siniri(tg_relid::regclass, new.user_id);
  end if;
  return new;
end
$$;
revoke all on function ic.gunluk_sonuc_siniri_yaz() from public, anon, authenticated;

do $$
declare
  t text;
begin
  foreach t in array array['user_score_yazma', 'user_score_eslestirme', 'user_hoeren_quiz', 'user_lesen_quiz'] loop
    execute format('drop trigger if exists gunluk_sonuc_siniri on public.%I', t);
    execute format('create trigger gunluk_sonuc_siniri before insert on public.%I
                      for each row execute function ic.gunluk_sonuc_siniri_yaz()', t);
  end loop;
end
$$;

-- The day's results of a learner are counted through these.
create index if not exists user_score_yazma_gun_idx on public.user_score_yazma (user_id, olusturma_zamani);
create index if not exists user_score_eslestirme_gun_idx on public.user_score_eslestirme (user_id, olusturma_zamani);

-- 2. Lists of bounded length ---------------------------------------------------------------------

-- As in 0232: the check is put at the start of the body as it stands, so the procedure keeps its
-- definition, its owner and its grants; procedures that check already are left as they are.
do $$
declare
  f record;
  v_def text;
  v_denetim text;
begin
  for f in
    select p.oid, p.proname, p.proargnames, p.proargtypes::oid[] as tipler, p.pronargs
    from pg_proc p
    join pg_namespace n on n.oid = p.pronamespace
    join pg_language l on l.oid = p.prolang
    where n.nspname = 'public' and l.lanname = 'plpgsql'
      and exists (select 1 from unnest(p.proargtypes::oid[]) t(oid)
                  join pg_type ty on ty.oid = t.oid where ty.typcategory = 'A')
      and position('ic.liste_siniri' in p.prosrc) = 0
  loop
    v_denetim := '';
    for i in 1 .. f.pronargs loop
      if (select typcategory from pg_type where oid = f.tipler[i - 1]) = 'A' then
        v_denetim := v_denetim || format(E'  perform ic.liste_siniri(%L, cardinality(%I));\n',
                                         f.proargnames[i], f.proargnames[i]);
      end if;
    end loop;
    v_def := pg_get_functiondef(f.oid);
    if position(E'\nbegin\n' in v_def) = 0 then
      raise exception 'public.%: no body to check the lists in', f.proname;
    end if;
    execute regexp_replace(v_def, E'\nbegin\n', E'\nbegin\n' || v_denetim);
  end loop;
end
$$;
